// The texts of one web page's calc module: only those its calculation code shows,
// only in its page's language. texts/GeneratePageTexts.cmake writes the table from
// the page's catalogue and a list of the ids it needs (texts_add_page_texts in
// texts/PageTexts.cmake); src/PageCatalogue.cpp answers catalogueText from it in
// place of the library's tables of every catalogue.
#pragma once

#include <span>
#include <string_view>

#include "texts/TextId.h"

namespace texts::page {

struct Entry {
  TextId id;
  std::string_view text;  // a view of a string literal, as texts::text gives
};

struct Table {
  std::string_view language;  // the catalogue's code: "ru", "en"
  std::span<const Entry> entries;
};

// Defined by the generated table linked into the module.
extern const Table kTable;

}  // namespace texts::page
