// tankcalc: calculators for LC resonant circuits and single-layer coils.
#include <QApplication>

#include "ApplicationSetup.h"
#include "ProgramWindows.h"
#include "QtMessageBoxes.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  tankcalc::ui::setUpApplication();

  tankcalc::ui::QtMessageBoxes boxes;
  tankcalc::ui::ProgramWindows windows(boxes);
  windows.Form1.show();
  const int status = QApplication::exec();
  // Leaving the scope destroys the six windows, then the application object.
  return status;
}
