// Checks of a built window against its layout table, for the window tests of both
// programs. Each returns one line per fault found ("Form2.Label1: ..."), none when
// the window is sound, so that a test can show them all at once.
#pragma once

#include <QStringList>

#include "layout/WindowLayout.h"

class QWidget;

namespace windowkit::testing {

// Every control stands where its row puts it and shows what its row says: kind,
// parent, place and size (labels may have grown to their text), text, hint,
// accessible name, the font its text is shown in, its text drawn in its colour and a
// field's ground, read-only state, picture, and no focus unless it is in the tab order; the
// window has its caption, font, designed size and place.
QStringList differencesFromLayout(const QWidget& window, const layout::WindowLayout& layout);

// Controls whose text is cut: a label, edit box or memo line wider than its control, a
// button or radio button narrower than its caption needs.
QStringList textsThatDoNotFit(const QWidget& window, const layout::WindowLayout& layout);

// Controls that reach outside their parent's client area.
QStringList controlsOutsideTheirParent(const QWidget& window, const layout::WindowLayout& layout);

}  // namespace windowkit::testing
