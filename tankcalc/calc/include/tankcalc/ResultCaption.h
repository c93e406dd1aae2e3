// Builds a result caption: prefix, number text and suffix, at most 70 characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tankcalc {

inline constexpr std::size_t kMaxCaptionLength = 70;

// The first `count` characters of a UTF-8 text (all of it when it is shorter).
std::string firstCharacters(std::string_view text, std::size_t count);
// The number of characters of a UTF-8 text.
std::size_t characterCount(std::string_view text);

std::string ResultCaption(std::string_view prefix, std::string_view number,
                          std::string_view suffix);

}  // namespace tankcalc
