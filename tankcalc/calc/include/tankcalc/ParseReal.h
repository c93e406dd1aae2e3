// Converts a field's text to a number, '.' as the decimal point.
#pragma once

#include <cstddef>
#include <string_view>

#include "extended/Extended.h"

namespace tankcalc {

struct ParsedReal {
  ext::Extended value;
  // 0 on success, otherwise the 1-based character position at which the text
  // stopped being a number (the length plus one when it ended too early).
  std::size_t errorPosition = 0;
};

// `text` is UTF-8; every non-ASCII character is one invalid character. On failure
// the value is the whole number formed by the digits read so far, without sign.
// Throws ext::ArithmeticFault (overflow) for a number beyond the extended format.
ParsedReal ParseReal(std::string_view text);

}  // namespace tankcalc
