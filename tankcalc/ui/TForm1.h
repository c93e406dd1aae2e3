// The main window: five speed buttons that show or hide their dialogs, one that
// ends the program, the author's picture and a short description.
#pragma once

#include <QWidget>
#include <array>

#include "windowkit/WindowBuilder.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tankcalc::ui {

class TForm1 final : public QWidget {
  Q_OBJECT

 public:
  TForm1();

  // The dialogs Form2..Form6 that SpeedButton1..SpeedButton5 toggle.
  void setDialogs(const std::array<QWidget*, 5>& dialogs) { dialogs_ = dialogs; }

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
  void toggle(int dialog);

  windowkit::Controls controls_;
  QFrame* Panel1;
  QPushButton* SpeedButton1;
  QPushButton* SpeedButton2;
  QPushButton* SpeedButton3;
  QPushButton* SpeedButton4;
  QPushButton* SpeedButton10;
  QPlainTextEdit* Memo1;
  QPushButton* SpeedButton5;
  QFrame* Panel2;
  QLabel* Image1;
  std::array<QWidget*, 5> dialogs_{};
};

}  // namespace tankcalc::ui
