// Numbers to and from the text of the fields, with the regional decimal
// separator: ParseNumber reads a field, FormatGeneral writes a result.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "extended/Extended.h"

#include "texts/Texts.h"

namespace coresizer {

// A text that ParseNumber refuses; carries the text and the error box message.
// The message is kept whole as a string: a field text may hold a NUL byte, at
// which what() would end it.
class ConversionFailure : public std::runtime_error {
 public:
  explicit ConversionFailure(std::string text);
  const std::string& text() const { return text_; }
  // "'TEXT' is not a valid floating point value", in `language`.
  std::string message(texts::Language language = texts::Language::Russian) const;

 private:
  std::string text_;
};

// Spaces, a sign, digits with at most one separator, an optional exponent,
// spaces; gathered and scaled in extended. Empty when the text is invalid.
std::optional<ext::Extended> tryParseNumber(std::string_view text, char32_t separator);
// The same, throwing ConversionFailure for an invalid text.
ext::Extended ParseNumber(std::string_view text, char32_t separator);

// The general number format with `precision` significant digits (3, 4 or 5).
std::string FormatGeneral(float value, int precision, char32_t separator);

}  // namespace coresizer
