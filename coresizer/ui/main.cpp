// coresizer: sizes a mains transformer of up to about 400 W.
#include <QApplication>

#include "ApplicationSetup.h"
#include "MessageBoxes.h"
#include "TForm1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  coresizer::setUpApplication(application);
  coresizer::QtMessageBoxes boxes;
  coresizer::TForm1 form1(boxes);
  form1.showCentred();
  return application.exec();
}
