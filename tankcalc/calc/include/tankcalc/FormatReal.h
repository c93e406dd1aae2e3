// Writes a number with `decimals` decimals in a field of at least `width`
// characters (at most 255), '.' as the decimal point. Values of 2^120 and more
// are written in scientific form.
#pragma once

#include <string>

#include "extended/Extended.h"

namespace tankcalc {

// `x` must be finite and `decimals` at least 1.
std::string FormatReal(ext::Extended x, int width, int decimals);

}  // namespace tankcalc
