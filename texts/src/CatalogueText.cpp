// The run-time texts of every catalogue. Alone in its object file, which defines
// nothing else: a program that links a table of its own (texts/PageCatalogue.h)
// never pulls this one out of the library, and a program that pulled both would
// fail to link.
#include "texts/Texts.h"

namespace texts {

std::string_view catalogueText(TextId id, Language language) {
  return data::kTexts.at(static_cast<std::size_t>(language))->at(static_cast<std::size_t>(id));
}

}  // namespace texts
