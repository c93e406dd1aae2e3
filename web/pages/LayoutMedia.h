// Which layout a screen gets, as the media conditions of the style sheets (the
// page script asks the same condition, read from the phone sheet's link).
//
// The phone layout: a viewport narrower than the desk (or than kPhoneWidth), or
// a touch screen lower than kPhoneSidewaysHeight, which is a phone held sideways.
// The desktop layout: everywhere else. Each list is the other's complement, so
// that exactly one layout applies at every size and with every pointer.
#pragma once

#include <string>

namespace web {

inline constexpr int kPhoneSidewaysHeight = 500;

struct LayoutMedia {
  std::string phone, desktop;
};

// `desktopWidth`: the narrowest viewport, in CSS pixels, that takes the desktop.
LayoutMedia layoutMedia(int desktopWidth);

}  // namespace web
