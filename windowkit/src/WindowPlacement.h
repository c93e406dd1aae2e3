// The size and place a window's table gives it on the screen.
#pragma once

#include "layout/WindowLayout.h"

class QWidget;

namespace windowkit {

// Sizes `window` as designed (fixed if its table says so) and moves it to its designed
// place or the centre of its screen. Where the designed size includes the window frame,
// the client area gives way to the frame once a window manager has put one around it.
void placeWindow(QWidget& window, const layout::WindowLayout& layout);

}  // namespace windowkit
