// The five calculation dialogs. The common frame (CalcDialog) builds them from
// their layout tables; Button1Click is the frame's.
#pragma once

#include "CalcDialog.h"

namespace tankcalc::ui {

// Inductance from frequency and capacitance.
class TForm2 final : public CalcDialog {
  Q_OBJECT
 public:
  TForm2(MessageBoxes& boxes, QWidget* owner) : CalcDialog(2, boxes, owner) {}
};

// Capacitance from frequency and inductance.
class TForm3 final : public CalcDialog {
  Q_OBJECT
 public:
  TForm3(MessageBoxes& boxes, QWidget* owner) : CalcDialog(3, boxes, owner) {}
};

// Resonant frequency from capacitance and inductance.
class TForm4 final : public CalcDialog {
  Q_OBJECT
 public:
  TForm4(MessageBoxes& boxes, QWidget* owner) : CalcDialog(4, boxes, owner) {}
};

// Turns of a single-layer coil for a wanted inductance.
class TForm5 final : public CalcDialog {
  Q_OBJECT
 public:
  TForm5(MessageBoxes& boxes, QWidget* owner) : CalcDialog(5, boxes, owner) {}
};

// Inductance of a given single-layer winding.
class TForm6 final : public CalcDialog {
  Q_OBJECT
 public:
  TForm6(MessageBoxes& boxes, QWidget* owner) : CalcDialog(6, boxes, owner) {}
};

}  // namespace tankcalc::ui
