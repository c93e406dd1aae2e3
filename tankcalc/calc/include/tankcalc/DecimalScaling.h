// Scaling by a power of ten in the three steps of the number conversions:
// 10^(|n| mod 32), then 10^(32 * ((|n| div 32) mod 16)), then 10^(512 * (|n| div 512)),
// each the nearest extended value and each step rounded.
#pragma once

#include "extended/Extended.h"

namespace tankcalc {

// The largest |n| that the three steps can express; beyond it a number does not
// fit the extended format.
inline constexpr int kMaxDecimalScale = 5119;

// v multiplied by 10^n (n > 0) or divided by 10^-n (n < 0), |n| <= kMaxDecimalScale.
// An overflow of the extended format throws ext::ArithmeticFault.
ext::Extended scaleByPowerOfTen(ext::Extended v, int n);

}  // namespace tankcalc
