// The keystroke filter of Edit1..Edit10: one key, and a run of keys in one go.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace coresizer {

inline constexpr char32_t kBackspace = U'\b';

// Digits and backspace pass; a typed "." or "," becomes the regional separator
// and passes only while the field's whole text holds no separator yet.
// Everything else is swallowed (empty result).
std::optional<char32_t> FilterKey(std::string_view currentText, char32_t typed, char32_t separator);

// The characters of `typed` that the filter lets into a field whose text is
// `currentText` when they come in one event (an input method's commit, a key's
// text): each one is judged by FilterKey against `currentText` followed by the
// ones let through before it. Takes time linear in both texts.
std::u32string FilterKeys(std::string_view currentText, std::u32string_view typed,
                          char32_t separator);

// Typing `keys` at the end of `text` one key press at a time: each key goes through
// FilterKey against the text as the keys before it left it; a let-through character
// is appended, a let-through backspace removes the last character. Linear as well.
void TypeKeys(std::string& text, std::u32string_view keys, char32_t separator);

}  // namespace coresizer
