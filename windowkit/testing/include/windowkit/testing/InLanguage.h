// A window test's expected text in the language the program speaks in this run
// (windowkit::applicationLanguage), so that one case checks both languages.
#pragma once

#include <QString>

#include "windowkit/Language.h"

namespace windowkit::testing {

inline QString inLanguage(const char* russian, const char* english) {
  return QString::fromUtf8(applicationLanguage() == texts::Language::English ? english : russian);
}

}  // namespace windowkit::testing
