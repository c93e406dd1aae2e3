#include "windowkit/Language.h"

#include <QLocale>

namespace windowkit {

texts::Language chooseLanguage(const QStringList& uiLanguages) {
  for (const QString& name : uiLanguages) {
    // "C" and "POSIX" are no language and say nothing about the order.
    if (name == QLatin1String("C") || name == QLatin1String("POSIX")) continue;
    const QLocale::Language language = QLocale(name).language();
    if (language == QLocale::English) return texts::Language::English;
    if (language == QLocale::Russian) return texts::Language::Russian;
  }
  return texts::Language::Russian;
}

texts::Language applicationLanguage() {
  static const texts::Language chosen = chooseLanguage(QLocale::system().uiLanguages());
  return chosen;
}

}  // namespace windowkit
