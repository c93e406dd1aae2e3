// The keystroke filter of Edit1..Edit10.
#pragma once

#include <optional>
#include <string_view>

namespace coresizer {

inline constexpr char32_t kBackspace = U'\b';

// Digits and backspace pass; a typed "." or "," becomes the regional separator
// and passes only while the field's whole text holds no separator yet.
// Everything else is swallowed (empty result).
std::optional<char32_t> FilterKey(std::string_view currentText, char32_t typed, char32_t separator);

}  // namespace coresizer
