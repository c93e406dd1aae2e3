// One window as designed: caption, size, place, font, colours and its controls.
#pragma once

#include <span>

#include "layout/ControlRow.h"

namespace layout {

// Where the window first appears.
enum class WindowPosition {
  Default,       // where the window system puts it
  Designed,      // at left, top of the screen
  ScreenCentre,  // centred on the screen's free area
};

// The colours of the window's ground and texts.
enum class WindowColours {
  System,  // the desktop theme's
  Silver,  // fixed light grey ground, black texts, whatever the theme (see Colours.h)
  Light,   // the same, on a near-white ground that keeps green texts readable (Colours.h)
};

struct WindowLayout {
  const char* name;  // "Form1"
  const char* caption = "";
  WindowPosition position = WindowPosition::Default;
  int left = 0;  // with Designed
  int top = 0;
  int width, height;
  bool sizeIsOuter = false;  // width and height include the window frame; else the client area
  bool fixedSize = false;    // the user cannot resize it
  int fontPixels;            // the window's design font, Regular
  WindowColours colours = WindowColours::System;
  const char* activeControl = "";          // the control that has the focus when it opens
  std::span<const ControlRow> controls{};  // in creation order: parents before children
};

}  // namespace layout
