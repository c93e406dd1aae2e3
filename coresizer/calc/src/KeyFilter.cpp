#include "coresizer/KeyFilter.h"

#include <algorithm>

#include "coresizer/Utf8.h"

namespace coresizer {
namespace {

bool passesAlways(char32_t typed) {
  return typed == kBackspace || (typed >= U'0' && typed <= U'9');
}
bool isDecimalMark(char32_t typed) { return typed == U',' || typed == U'.'; }

// How often the separator's UTF-8 bytes stand in `text`: FilterKey's test, kept up to date
// as a run of keys changes the text instead of searching the whole text for every key.
std::size_t separatorsIn(std::string_view text, std::string_view separator) {
  std::size_t count = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos;
       at = text.find(separator, at + separator.size())) {
    ++count;
  }
  return count;
}

}  // namespace

std::optional<char32_t> FilterKey(std::string_view currentText, char32_t typed,
                                  char32_t separator) {
  if (passesAlways(typed)) return typed;
  if (!isDecimalMark(typed)) return std::nullopt;
  // Either mark becomes the regional separator, and a field takes only one.
  if (currentText.find(encodeUtf8(separator)) != std::string_view::npos) return std::nullopt;
  return separator;
}

std::u32string FilterKeys(std::string_view currentText, std::u32string_view typed,
                          char32_t separator) {
  // What is let through only ever adds to the text, so once it holds a separator it keeps one.
  bool holdsSeparator = currentText.find(encodeUtf8(separator)) != std::string_view::npos;
  std::u32string passed;
  passed.reserve(typed.size());
  for (const char32_t key : typed) {
    if (passesAlways(key)) {
      passed += key;
    } else if (isDecimalMark(key) && !holdsSeparator) {
      passed += separator;
      holdsSeparator = true;
    }
  }
  return passed;
}

void TypeKeys(std::string& text, std::u32string_view keys, char32_t separator) {
  const std::string mark = encodeUtf8(separator);
  // A backspace can take the separator away again: the run counts them.
  std::size_t separators = separatorsIn(text, mark);
  for (const char32_t key : keys) {
    if (key == kBackspace) {
      // The last character is at most four bytes. A separator's bytes start with a lead
      // byte, as the removed character does: the separators removed lie wholly in it.
      const std::string last = text.substr(text.size() - std::min<std::size_t>(text.size(), 4));
      const std::size_t before = text.size();
      dropLastCodePoint(text);
      separators -=
          separatorsIn(std::string_view(last).substr(last.size() - (before - text.size())), mark);
    } else if (passesAlways(key)) {
      text += static_cast<char>(key);
    } else if (isDecimalMark(key) && separators == 0) {
      text += mark;
      ++separators;
    }
  }
}

}  // namespace coresizer
