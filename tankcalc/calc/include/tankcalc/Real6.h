// The 6-byte real in which every entered value and every stored result is held:
// byte 0 the biased exponent (bias 129, 0 means zero), bytes 1..5 the 39 stored
// fraction bits from least to most significant, bit 7 of byte 5 the sign.
#pragma once

#include <array>
#include <cstdint>

#include "extended/Extended.h"

namespace tankcalc {

struct Real6 {
  std::array<std::uint8_t, 6> bytes{};

  static constexpr int kBias = 129;

  constexpr bool isZero() const { return bytes[0] == 0; }
  constexpr bool negative() const { return (bytes[5] & 0x80u) != 0; }
  constexpr int biasedExponent() const { return bytes[0]; }
  // The 39 stored fraction bits.
  constexpr std::uint64_t fraction() const {
    std::uint64_t f = bytes[5] & 0x7Fu;
    for (int i = 4; i >= 1; --i) f = (f << 8) | bytes[i];
    return f;
  }

  static constexpr Real6 fromBytes(std::array<std::uint8_t, 6> b) {
    Real6 r;
    r.bytes = b;
    return r;
  }

  friend constexpr bool operator==(const Real6&, const Real6&) = default;
};

// The exact extended value of a Real6.
ext::Extended widen(Real6 r);

// Narrows to Real6: keeps 40 significant bits, a half of the last place rounds away
// from zero; a magnitude below the smallest Real6 becomes zero; one at or above
// 2^127 - 2^86, an infinity or a NaN fails with FloatOverflow.
Real6 ToReal6(ext::Extended x);

}  // namespace tankcalc
