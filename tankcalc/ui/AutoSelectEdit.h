// An edit box that selects its whole text when the focus enters it from the
// keyboard or with its window, so that typing replaces the old value. A click
// with the mouse places the cursor as usual.
#pragma once

#include <QLineEdit>

namespace tankcalc::ui {

class AutoSelectEdit final : public QLineEdit {
  Q_OBJECT

 public:
  using QLineEdit::QLineEdit;

 protected:
  void focusInEvent(QFocusEvent* event) override;
};

}  // namespace tankcalc::ui
