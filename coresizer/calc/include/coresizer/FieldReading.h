// Reading an input field into its member of the design record.
#pragma once

#include "coresizer/TransformerWindow.h"

namespace coresizer {

// An empty field is first set to "0"; the text is then converted and stored,
// rounded to single. A conversion failure or an overflow throws before the
// member changes.
void ReadField(TransformerWindow& window, int edit, float& member, char32_t separator);

// Converts a text and stores it into a single member (no empty-field rule).
void storeNumber(std::string_view text, float& member, char32_t separator);

}  // namespace coresizer
