#include "ProgramWindows.h"

#include <stdexcept>
#include <string>

namespace tankcalc::ui {

ProgramWindows::ProgramWindows(MessageBoxes& boxes)
    // The dialogs belong to the main window (transient for it): the program has one
    // task-bar entry and the dialogs stay above the main window. They keep their
    // designed places, and their close box still only hides them.
    : Form2(boxes, &Form1),
      Form3(boxes, &Form1),
      Form4(boxes, &Form1),
      Form5(boxes, &Form1),
      Form6(boxes, &Form1) {
  Form1.setDialogs([this](int form) -> QWidget* { return &dialog(form); });
}

CalcDialog& ProgramWindows::dialog(int form) {
  switch (form) {
    case 2: return Form2;
    case 3: return Form3;
    case 4: return Form4;
    case 5: return Form5;
    case 6: return Form6;
  }
  throw std::out_of_range("no dialog Form" + std::to_string(form));
}

}  // namespace tankcalc::ui
