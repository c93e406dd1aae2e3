// Turns the rows of a window layout into widgets.
#pragma once

#include <QHash>
#include <QString>
#include <span>

#include "FormLayout.h"

class QWidget;

namespace coresizer {

class FormBuilder {
 public:
  // Creates every control of the layout as a child of the window, each named
  // after its row (QObject::objectName), and chains the tab order.
  static QHash<QString, QWidget*> build(QWidget& window, std::span<const ControlRow> layout);

 private:
  static QWidget* create(QWidget& window, const ControlRow& row);
};

}  // namespace coresizer
