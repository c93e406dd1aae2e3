#include "ProgramWindows.h"

#include <stdexcept>
#include <string>

namespace tankcalc::ui {

ProgramWindows::ProgramWindows(MessageBoxes& boxes)
    : Form2(boxes), Form3(boxes), Form4(boxes), Form5(boxes), Form6(boxes) {
  Form1.setDialogs({&Form2, &Form3, &Form4, &Form5, &Form6});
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
