#include "ApplicationSetup.h"

#include <QApplication>
#include <QIcon>

#include "Appearance.h"

// Outside any namespace, as Qt's resource initialiser requires.
static void initTankcalcResources() { Q_INIT_RESOURCE(tankcalc); }

namespace tankcalc::ui {

void setUpApplication() {
  initTankcalcResources();
  // Qt names the X11 window class after the application name. No display name is
  // set, so that Qt does not append it to the window captions.
  QCoreApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
  // Only the main window ends the program; closing a dialog merely hides it.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  installFontSubstitutes();
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/tankcalc/tankcalc.ico")));
}

}  // namespace tankcalc::ui
