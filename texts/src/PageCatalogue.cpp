// catalogueText over the one table of a page's calc module (texts/PageCatalogue.h),
// linked into the module as an object of its own so that it replaces the library's
// tables of every catalogue. A text the table lacks, or one asked for in another
// language, stops the module: the page then shows no result at all, which the page
// tests see, rather than an empty text.
#include <cstdlib>

#include "texts/PageCatalogue.h"
#include "texts/Texts.h"

namespace texts {

std::string_view catalogueText(TextId id, Language language) {
  if (languageCode(language) == page::kTable.language) {
    for (const page::Entry& entry : page::kTable.entries) {
      if (entry.id == id) return entry.text;
    }
  }
  std::abort();
}

}  // namespace texts
