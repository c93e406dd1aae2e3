#include "ApplicationSetup.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>

#include "Appearance.h"

// The pictures are compiled into the window library; a static library needs its
// resources registered by name.
static void registerEmbeddedPictures() { Q_INIT_RESOURCE(coresizer); }

namespace coresizer {

void setUpApplication(QApplication& application) {
  registerEmbeddedPictures();
  // The title goes into the application name only: a display name would be
  // appended by Qt to the window caption.
  QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
  application.setWindowIcon(QIcon(QStringLiteral(":/coresizer/coresizer.ico")));
  installFontSubstitutes();
}

char32_t regionalDecimalSeparator() {
  const QList<uint> point = QLocale::system().decimalPoint().toUcs4();
  if (point.size() != 1) return U'.';
  return static_cast<char32_t>(point.front());
}

}  // namespace coresizer
