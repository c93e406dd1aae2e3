// Turns a window's layout table into Qt widgets: one builder for every window, so
// that each window class only names its controls and wires its handlers.
#pragma once

#include <QHash>
#include <QString>
#include <span>

#include "ControlLayout.h"

class QWidget;

namespace tankcalc::ui {

using WidgetsByName = QHash<QString, QWidget*>;

// Creates the controls of `layout` in table order inside `window` and sets the tab
// order of every parent's focusable controls as tabled. Returns them by name.
WidgetsByName buildControls(QWidget* window, std::span<const ControlLayout> layout);

// Labels size themselves to their text, so that none is cut where the substitute
// font runs wider than the designed one. Done when the window is first shown: the
// fonts of hidden windows are not loaded at start-up.
void fitLabelsToText(QWidget* window);

// The widget called `name`, which must exist and be of type T.
template <typename T>
T* widgetNamed(const WidgetsByName& widgets, const char* name) {
  return static_cast<T*>(widgets.value(QString::fromLatin1(name)));
}

}  // namespace tankcalc::ui
