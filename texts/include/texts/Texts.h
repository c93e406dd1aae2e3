// Every text a user sees or hears, by its id (TextId, generated from the catalogues
// texts/po/*.po), in each language that has a catalogue. Numbers are no texts: they
// come from the number models alike in every language.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "texts/TextId.h"

namespace texts {

// In the order of the catalogues (texts/CMakeLists.txt); Russian, the designed
// language, first.
enum class Language : std::uint8_t { Russian, English };

inline constexpr std::array kLanguages{Language::Russian, Language::English};

// "ru", "en": the catalogue's file name and the language's tag.
std::string_view languageCode(Language language);

// The text of `id` in `language`.
std::string_view text(TextId id, Language language);

// The id a catalogue writes as `name` ("tankcalc.form2.caption"), if there is one.
std::optional<TextId> textIdNamed(std::string_view name);
std::string_view textIdName(TextId id);

}  // namespace texts
