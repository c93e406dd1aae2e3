// Every text a user sees or hears, by its id (TextId, generated from the catalogues
// texts/po/*.po), in each language that has a catalogue. Numbers are no texts: they
// come from the number models alike in every language.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

#include "texts/CatalogueData.h"
#include "texts/TextId.h"

namespace texts {

// In the order of the catalogues (texts/CMakeLists.txt); Russian, the designed
// language, first.
enum class Language : std::uint8_t { Russian, English };

inline constexpr std::array kLanguages{Language::Russian, Language::English};

// "ru", "en": the catalogue's file name and the language's tag.
std::string_view languageCode(Language language);

// The text of `id` in `language` at run time. The texts library answers from every
// catalogue (src/CatalogueText.cpp); a web page's calc module links a table of its
// own instead, with only the texts its calculation shows in its page's language
// (PageCatalogue.h), so that the page does not download the others.
std::string_view catalogueText(TextId id, Language language);

// The text of `id` in `language`: a view of a string literal, so its data() ends in a
// null character; usable at compile time, so that a layout table of one language can
// be a constant. At run time it is catalogueText's, so that only the table linked
// into a program is in it.
constexpr std::string_view text(TextId id, Language language) {
  if (std::is_constant_evaluated()) {
    return data::kTexts.at(static_cast<std::size_t>(language))->at(static_cast<std::size_t>(id));
  }
  return catalogueText(id, language);
}

// The id a catalogue writes as `name` ("tankcalc.form2.caption"), if there is one.
std::optional<TextId> textIdNamed(std::string_view name);
std::string_view textIdName(TextId id);

}  // namespace texts
