// Which layout a screen gets, as the media conditions of the style sheets (the
// page script asks the same condition, read from the phone sheet's link).
//
// The phone layout: a viewport narrower than the desk (or than kPhoneWidth), or
// a touch screen lower than kPhoneSidewaysHeight, which is a phone held sideways.
// The desktop layout: everywhere else. Each list is the other's complement, so
// that exactly one layout applies at every size and with every pointer.
// Within the desktop layout a touch screen (a coarse pointer, a tablet) gets the
// places made room in for a finger (FingerLayout.h); the finger-sized frame
// controls (finger.css) are for every touch screen and the phone layout.
#pragma once

#include <string>

namespace web {

inline constexpr int kPhoneSidewaysHeight = 500;

struct LayoutMedia {
  std::string phone, desktop;
  std::string desktopTouch;  // the part of `desktop` with a coarse pointer
  std::string finger;        // a coarse pointer of any size, or the phone layout
};

// `desktopWidth`: the narrowest viewport, in CSS pixels, that takes the desktop.
LayoutMedia layoutMedia(int desktopWidth);

}  // namespace web
