// The five calculation dialogs, each with its controls under their designed names.
// The common frame (CalcDialog) builds them; Button1Click is the frame's.
#pragma once

#include "CalcDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tankcalc::ui {

// Inductance from frequency and capacitance.
class TForm2 final : public CalcDialog {
  Q_OBJECT
 public:
  explicit TForm2(MessageBoxes& boxes);
  QLabel* Label1;
  QLineEdit* Edit1;
  QLabel* Label2;
  QLabel* Label3;
  QLineEdit* Edit2;
  QLabel* Label4;
  QPushButton* Button1;
};

// Capacitance from frequency and inductance.
class TForm3 final : public CalcDialog {
  Q_OBJECT
 public:
  explicit TForm3(MessageBoxes& boxes);
  QPushButton* Button1;
  QLabel* Label1;
  QLineEdit* Edit1;
  QLabel* Label2;
  QLabel* Label3;
  QLineEdit* Edit2;
  QLabel* Label4;
};

// Resonant frequency from capacitance and inductance.
class TForm4 final : public CalcDialog {
  Q_OBJECT
 public:
  explicit TForm4(MessageBoxes& boxes);
  QPushButton* Button1;
  QLabel* Label1;
  QLabel* Label2;
  QLineEdit* Edit1;
  QLineEdit* Edit2;
  QLabel* Label3;
  QLabel* Label4;
};

// Turns of a single-layer coil for a wanted inductance.
class TForm5 final : public CalcDialog {
  Q_OBJECT
 public:
  explicit TForm5(MessageBoxes& boxes);
  QPushButton* Button1;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLineEdit* Edit1;
  QLineEdit* Edit2;
  QLineEdit* Edit3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label7;
  QLineEdit* Edit4;
  QLabel* Label8;
};

// Inductance of a given single-layer winding.
class TForm6 final : public CalcDialog {
  Q_OBJECT
 public:
  explicit TForm6(MessageBoxes& boxes);
  QPushButton* Button1;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLineEdit* Edit1;
  QLineEdit* Edit2;
  QLineEdit* Edit3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
};

}  // namespace tankcalc::ui
