// A designed window made room in for a finger: the places of the desktop layout
// on a touch screen (a coarse pointer) of any size, a tablet's.
//
// Every button (push buttons, speed buttons, a radio button with its caption) is
// at least kFingerSize high. The window's rows are found from its buttons: the
// vertical bands of the buttons, overlapping bands joined into one row. A row
// whose buttons are lower than kFingerSize is stretched by what its lowest
// button lacks, and everything below it moves down by as much:
// - a button grows by its row's stretch, from its designed top;
// - texts, fields, pictures and memos keep their designed sizes and move with
//   their tops;
// - a frame (a panel, a bevel) grows with the rows it spans when anything inside
//   it moves or grows, so that what it holds stays inside it; a frame whose
//   contents keep their places in it (a picture's panel) keeps its size;
// - the client area grows by every row's stretch.
// No two controls that stand apart as designed touch afterwards, nothing leaves
// its frame, and no button is narrower than kFingerSize: a layout that would
// break one of these stops the page generator.
#pragma once

#include "PageModel.h"

namespace web {

// The smallest touch target, in CSS pixels, both ways; also the title bar's height
// and the close box's size on a touch screen (finger.css).
inline constexpr int kFingerSize = 44;
// The frame of a window on a touch screen (page.css, finger.css).
inline constexpr int kFingerFrameHeight = 2 * kFrameBorder + kFingerSize;

// The window with the places and sizes of its controls, and its client height,
// made room in for a finger. Everything else is the designed window's.
PageWindow fingerSized(const PageWindow& designed);

}  // namespace web
