// Turns a window's layout table into Qt widgets: one builder for every window of
// both programs, so that each window class only names its controls and wires its
// handlers.
#pragma once

#include <QFont>
#include <QHash>
#include <QString>
#include <QWidget>
#include <optional>
#include <span>

#include "layout/WindowLayout.h"
#include "windowkit/Pictures.h"

namespace windowkit {

using Controls = QHash<QString, QWidget*>;

// Gives `window` the caption, font, colours, size and place of `layout` (an outer size
// gives way to the frame a window manager puts around it), builds its controls (see
// buildControls) and puts the focus on its active control. Its edit boxes are made in
// `editBoxFont`, by default the window's own font: the font of a window shown before this
// one loads no font engine for them.
Controls buildWindow(QWidget& window, const layout::WindowLayout& layout,
                     const PictureLoader& pictures = PictureLoader(),
                     const std::optional<QFont>& editBoxFont = std::nullopt);

// Creates the controls of `rows` in table order inside `window`, each named after
// its row (QObject::objectName), and chains every parent's tab stops in their tabled
// order. Labels grow to their whole text when the window is first shown: the fonts
// of a hidden window are not loaded before they are needed. An edit box is made in
// `editBoxFont` and then takes its own; it lays its text out only in its own.
Controls buildControls(QWidget& window, std::span<const layout::ControlRow> rows,
                       const QFont& editBoxFont, const PictureLoader& pictures = PictureLoader());

// The control called `name`, which must exist and be of type T. A table and its
// window class that disagree stop the program at once, in release builds too,
// naming the control, rather than leaving a null to be used later.
template <typename T>
T* controlNamed(const Controls& controls, const char* name) {
  T* control = qobject_cast<T*>(controls.value(QString::fromLatin1(name)));
  if (control == nullptr) qFatal("windowkit: no control %s of the type asked for", name);
  return control;
}

}  // namespace windowkit
