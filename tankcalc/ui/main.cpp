// tankcalc: calculators for LC resonant circuits and single-layer coils.
#include <QApplication>

#include "ProgramWindows.h"
#include "tankcalc/layout/Windows.h"
#include "windowkit/ApplicationSetup.h"
#include "windowkit/Display.h"
#include "windowkit/Language.h"
#include "windowkit/MessageBoxes.h"

int main(int argc, char** argv) {
  if (!windowkit::displayAvailable("tankcalc", argc, argv)) return 1;
  QApplication application(argc, argv);
  windowkit::setUpApplication(tankcalc::layout::identity(windowkit::applicationLanguage()));

  windowkit::QtMessageBoxes boxes;
  tankcalc::ui::ProgramWindows windows(boxes);
  windows.Form1.show();
  const int status = QApplication::exec();
  // Leaving the scope destroys the six windows, then the application object.
  return status;
}
