// The common frame of the five calculation dialogs: builds the window from its
// layout and lends it to the calculation as its window (read the edit boxes, set
// Button1's caption, show a message or an error).
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "layout/WindowLayout.h"
#include "tankcalc/DialogWindow.h"
#include "windowkit/MessageBoxes.h"
#include "windowkit/WindowBuilder.h"

class QLineEdit;
class QPushButton;

namespace tankcalc::ui {

using windowkit::MessageBoxes;

class ResultAnnouncement;

class CalcDialog : public QWidget, public tankcalc::DialogWindow {
  Q_OBJECT

 public:
  // FormN (2..6), a dialog window owned by `owner` (transient for it), or by none.
  CalcDialog(int form, MessageBoxes& boxes, QWidget* owner);

  int form() const { return form_; }

  // The program's language (windowkit::applicationLanguage).
  texts::Language language() const override;
  std::string editText(int edit) const override;
  void setButtonCaption(const std::string& caption) override;
  void showMessage(const std::string& text) override;
  void showError(const std::string& text) override;

 public slots:
  // OnClick of Button1: runs this dialog's calculation.
  void Button1Click();

 protected:
  template <typename T>
  T* control(const char* name) const {
    return windowkit::controlNamed<T>(controls_, name);
  }

 private:
  int form_;
  MessageBoxes& boxes_;
  windowkit::Controls controls_;
  std::vector<QLineEdit*> edits_;  // Edit1..EditK
  QPushButton* button_;
  ResultAnnouncement* announcement_;
};

}  // namespace tankcalc::ui
