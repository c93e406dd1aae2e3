#include "tankcalc/ResultCaption.h"

namespace tankcalc {
namespace {

// A UTF-8 continuation byte belongs to the character before it.
constexpr bool startsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u; }

}  // namespace

std::string firstCharacters(std::string_view text, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (startsCharacter(text[i]) && seen++ == count) return std::string(text.substr(0, i));
  }
  return std::string(text);
}

std::size_t characterCount(std::string_view text) {
  std::size_t count = 0;
  for (char c : text) count += startsCharacter(c) ? 1 : 0;
  return count;
}

std::string ResultCaption(std::string_view prefix, std::string_view number,
                          std::string_view suffix) {
  std::string caption(prefix);
  caption += firstCharacters(number, kMaxCaptionLength);
  caption += suffix;
  return firstCharacters(caption, kMaxCaptionLength);
}

}  // namespace tankcalc
