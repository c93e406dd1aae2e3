// Test-only: Form1 under a dark application palette, to look at how the fixed
// light palette of the window holds up under a dark desktop theme.
#include <QApplication>
#include <QPalette>

#include "ApplicationSetup.h"
#include "MessageBoxes.h"
#include "TForm1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  coresizer::setUpApplication(application);
  QPalette dark(QColor(45, 45, 48), QColor(30, 30, 30));
  dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
  dark.setColor(QPalette::Text, QColor(230, 230, 230));
  dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
  dark.setColor(QPalette::ToolTipBase, QColor(50, 50, 50));
  QApplication::setPalette(dark);
  coresizer::QtMessageBoxes boxes;
  coresizer::TForm1 form1(boxes);
  form1.showCentred();
  return application.exec();
}
