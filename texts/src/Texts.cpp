/*
 * Converts between languages, text ids and their written names purely by position in the generated
 * tables, so the enumerators and the tables must keep the same order.
 */
#include "texts/Texts.h"

#include <algorithm>

namespace texts {

static_assert(data::kCodes.size() == kLanguages.size(), "one catalogue per language");
static_assert(data::kCodes[static_cast<std::size_t>(Language::Russian)] == "ru");
static_assert(data::kCodes[static_cast<std::size_t>(Language::English)] == "en");

std::string_view languageCode(Language language) {
  return data::kCodes.at(static_cast<std::size_t>(language));
}

std::optional<TextId> textIdNamed(std::string_view name) {
  const auto* found = std::find(kTextIdNames.begin(), kTextIdNames.end(), name);
  if (found == kTextIdNames.end()) return std::nullopt;
  // The position is the id: a name found at index 3 gives the TextId of value 3.
  return static_cast<TextId>(found - kTextIdNames.begin());
}

std::string_view textIdName(TextId id) { return kTextIdNames.at(static_cast<std::size_t>(id)); }

}  // namespace texts
