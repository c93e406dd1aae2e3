#include "AutoSelectEdit.h"

#include <QFocusEvent>

namespace tankcalc::ui {

void AutoSelectEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (event->reason() != Qt::MouseFocusReason) selectAll();
}

}  // namespace tankcalc::ui
