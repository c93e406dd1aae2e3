// The main window: five speed buttons that show or hide their dialogs, one that
// ends the program, the author's picture and a short description.
#pragma once

#include <QWidget>
#include <functional>

#include "windowkit/WindowBuilder.h"

class QPushButton;

namespace tankcalc::ui {

class TForm1 final : public QWidget {
  Q_OBJECT

 public:
  TForm1();

  // The dialog FormN of a form number, which the speed buttons toggle as the
  // launcher table says.
  void setDialogs(std::function<QWidget*(int form)> dialogs) { dialogs_ = std::move(dialogs); }

 public slots:
  void SpeedButton1Click();
  void SpeedButton10Click();
  void SpeedButton2Click();
  void SpeedButton3Click();
  void SpeedButton4Click();
  void SpeedButton5Click();

 protected:
  // Closing the main window ends the program, whatever dialogs are open.
  void closeEvent(QCloseEvent* event) override;

 private:
  template <typename T>
  T* control(const char* name) const {
    return windowkit::controlNamed<T>(controls_, name);
  }
  // Does what the launcher table gives `button` to do.
  void launch(const QPushButton& button);
  void toggle(int form);

  windowkit::Controls controls_;
  QPushButton* SpeedButton1;
  QPushButton* SpeedButton2;
  QPushButton* SpeedButton3;
  QPushButton* SpeedButton4;
  QPushButton* SpeedButton10;
  QPushButton* SpeedButton5;
  std::function<QWidget*(int form)> dialogs_;
};

}  // namespace tankcalc::ui
