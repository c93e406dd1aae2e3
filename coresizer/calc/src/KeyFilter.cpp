#include "coresizer/KeyFilter.h"

#include "coresizer/Utf8.h"

namespace coresizer {

std::optional<char32_t> FilterKey(std::string_view currentText, char32_t typed,
                                  char32_t separator) {
  if (typed == kBackspace || (typed >= U'0' && typed <= U'9')) return typed;
  if (typed != U',' && typed != U'.') return std::nullopt;
  // Either mark becomes the regional separator, and a field takes only one.
  if (currentText.find(encodeUtf8(separator)) != std::string_view::npos) return std::nullopt;
  return separator;
}

}  // namespace coresizer
