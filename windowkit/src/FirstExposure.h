// Work that has to be done before a window is first painted but not before it is
// mapped: Qt lays out a label's text when it first paints it, after the window went to
// the screen; the window kit's own text work (label sizes, edit box and memo texts)
// waits as long.
#pragma once

#include <QWidget>
#include <functional>

namespace windowkit {

// Runs `action` when the window of `widget` is first exposed, before that exposure is
// painted: at once if it is exposed already, else from the event loop.
void atFirstExposure(QWidget& widget, std::function<void()> action);

}  // namespace windowkit
