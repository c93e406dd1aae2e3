// coresizer: sizes a mains transformer of up to about 400 W.
#include <QApplication>

#include "TForm1.h"
#include "coresizer/layout/Windows.h"
#include "windowkit/ApplicationSetup.h"
#include "windowkit/Display.h"
#include "windowkit/Language.h"
#include "windowkit/MessageBoxes.h"

int main(int argc, char* argv[]) {
  if (!windowkit::displayAvailable("coresizer", argc, argv)) return 1;
  QApplication application(argc, argv);
  windowkit::setUpApplication(coresizer::layout::identity(windowkit::applicationLanguage()));
  windowkit::QtMessageBoxes boxes;
  coresizer::ui::TForm1 form1(boxes);
  form1.show();
  return application.exec();
}
