// The common frame of the five calculation dialogs: builds the window from its
// layout and lends it to the calculation as its window (read the edit boxes, set
// Button1's caption, show a message or an error).
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "DialogLayout.h"
#include "LayoutBuilder.h"
#include "MessageBoxes.h"
#include "tankcalc/DialogWindow.h"

class QLineEdit;
class QPushButton;

namespace tankcalc::ui {

class CalcDialog : public QWidget, public tankcalc::DialogWindow {
  Q_OBJECT

 public:
  CalcDialog(const DialogLayout& layout, MessageBoxes& boxes);

  int form() const { return form_; }

  std::string editText(int edit) const override;
  void setButtonCaption(const std::string& caption) override;
  void showMessage(const std::string& text) override;
  void showError(const std::string& text) override;

 public slots:
  // OnClick of Button1: runs this dialog's calculation.
  void Button1Click();

 protected:
  void showEvent(QShowEvent* event) override;

  template <typename T>
  T* control(const char* name) const {
    return widgetNamed<T>(controls_, name);
  }

 private:
  int form_;
  MessageBoxes& boxes_;
  WidgetsByName controls_;
  std::vector<QLineEdit*> edits_;  // Edit1..EditK
  QPushButton* button_;
  bool labelsFitted_ = false;
};

}  // namespace tankcalc::ui
