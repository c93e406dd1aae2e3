// The language a desktop program speaks, chosen from the user's languages.
#pragma once

#include <QStringList>

#include "texts/Texts.h"

namespace windowkit {

// English where English comes before Russian among `uiLanguages` (as
// QLocale::uiLanguages gives them: LANGUAGE, then LC_ALL, LC_MESSAGES, LANG), Russian
// otherwise: a list with Russian first, the C and POSIX locales and every language
// without a catalogue get the designed Russian.
texts::Language chooseLanguage(const QStringList& uiLanguages);

// The language of this run, chosen from the system locale's languages when first
// asked for; the windows, their handlers' texts and Qt's own translations follow it.
texts::Language applicationLanguage();

}  // namespace windowkit
