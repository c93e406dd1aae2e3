// UTF-8 text to code points and back, for the separator and the key filter.
#pragma once

#include <string>
#include <string_view>

namespace coresizer {

// Malformed bytes decode to U+FFFD each, so any byte string is accepted.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(char32_t c);
// Removes the last code point (a backspace at the end of a field).
void dropLastCodePoint(std::string& text);

}  // namespace coresizer
