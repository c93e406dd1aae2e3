#include "windowkit/ApplicationSetup.h"

#include <QAccessible>
#include <QAccessibleApplication>
#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>

#include "windowkit/Appearance.h"
#include "windowkit/Language.h"
#include "windowkit/Pictures.h"

namespace windowkit {
namespace {

QString& storedTitle() {
  static QString title;
  return title;
}

// The application as a screen reader sees it: named with its title, not with the
// application name that Qt would give it (the window-class id).
class TitledApplication final : public QAccessibleApplication {
 public:
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return applicationTitle();
    return QAccessibleApplication::text(t);
  }
};

QAccessibleInterface* titledApplication(const QString& className, QObject* object) {
  if (object == nullptr || object != QCoreApplication::instance()) return nullptr;
  if (className != QLatin1String("QApplication")) return nullptr;
  return new TitledApplication;
}

// Qt's own texts (context menus, standard shortcuts, key names) in the program's
// language and no other, so that no window mixes two: Russian from Debian's
// qt6-translations-l10n when it is installed; English is Qt's own language.
void loadQtTranslations() {
  if (applicationLanguage() != texts::Language::Russian) return;
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(QStringLiteral("qtbase_ru"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace

void setUpApplication(const layout::ProgramIdentity& identity) {
  storedTitle() = QString::fromUtf8(identity.title);
  // Qt names the X11 window class after the application name, and writes it in
  // Latin-1: the ASCII id, never the Cyrillic title. No display name is set, so
  // that Qt does not append one to the window captions.
  QCoreApplication::setApplicationName(QString::fromLatin1(identity.desktopFileName));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(identity.desktopFileName));
  QAccessible::installFactory(titledApplication);
  QGuiApplication::setQuitOnLastWindowClosed(identity.quitOnLastWindowClosed);
  QIcon windowIcon;
  const PictureLoader pictures;
  for (const char* image : identity.windowIcon) {
    windowIcon.addPixmap(QPixmap::fromImage(pictures.load(image)));
  }
  QApplication::setWindowIcon(windowIcon);
  installFontSubstitutes();
  loadQtTranslations();
}

QString applicationTitle() { return storedTitle(); }

}  // namespace windowkit
