// Work that has to be done before a window is first painted but not before it is
// mapped: Qt lays out a label's or an edit box's text when it first paints it, after
// the window went to the screen; the window kit's own text work waits as long.
#pragma once

#include <QWidget>
#include <functional>

namespace windowkit {

// Runs `action` when the window of `widget` is first exposed (before that exposure is
// painted), or at once when it is exposed already. Needs the window's native window,
// which Qt has made by the time the window sends its Show events.
void atFirstExposure(QWidget& widget, std::function<void()> action);

}  // namespace windowkit
