#include "LayoutMedia.h"

namespace web {
namespace {

// Just below `limit`: a fractional viewport between the two conditions takes one
// of them (a width of 599.5 px is below 600).
std::string below(int limit) { return std::to_string(limit - 1) + ".98px"; }

}  // namespace

LayoutMedia layoutMedia(int desktopWidth) {
  const std::string wide = "(min-width: " + std::to_string(desktopWidth) + "px)";
  LayoutMedia media;
  media.phone = "(max-width: " + below(desktopWidth) +
                "), (pointer: coarse) and (max-height: " + below(kPhoneSidewaysHeight) + ")";
  // Not narrow, and not a short touch screen: tall enough, or a pointer other
  // than a finger (a mouse, or none at all).
  media.desktop = wide + " and (min-height: " + std::to_string(kPhoneSidewaysHeight) + "px), " +
                  wide + " and (pointer: fine), " + wide + " and (pointer: none)";
  // A finger is never a fine pointer nor none: of `desktop` only the tall screen is left.
  media.desktopTouch = wide + " and (min-height: " + std::to_string(kPhoneSidewaysHeight) +
                       "px) and (pointer: coarse)";
  // The phone layout with a coarse pointer is within the first condition.
  media.finger = "(pointer: coarse), (max-width: " + below(desktopWidth) + ")";
  return media;
}

}  // namespace web
