// The primitives in plain C++ (included by extended/Primitives.h only): ARM64 and
// WebAssembly take these, and so does any CPU when EXTENDED_PORTABLE is defined.
#pragma once

#include <cmath>
#include <cstdint>

namespace ext::detail {

inline void asWord(std::uint64_t&) {}

inline void issueAfterThis(double&) {}

inline void addWords(std::uint64_t& hi, std::uint64_t& lo, std::uint64_t addHi,
                     std::uint64_t addLo) {
  lo += addLo;
  hi += addHi + static_cast<std::uint64_t>(lo < addLo);
}

inline void multiplyWide(std::uint64_t a, std::uint64_t b, std::uint64_t& hi, std::uint64_t& lo) {
  U128 product = static_cast<U128>(a) * b;
  hi = high(product);
  lo = low(product);
}
inline std::int64_t highOfSignedProduct(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>((static_cast<I128>(a) * b) >> 64);
}

inline void divide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                   std::uint64_t& quotient, std::uint64_t& remainder) {
  U128 n = (static_cast<U128>(high) << 64) | low;
  quotient = static_cast<std::uint64_t>(n / divisor);
  remainder = static_cast<std::uint64_t>(n % divisor);
}

inline double squareRoot(double x) { return std::sqrt(x); }

inline std::uint64_t leadingZeros(std::uint64_t n) {
  return static_cast<std::uint64_t>(__builtin_clzll(n));
}

inline Ordered orderByExponent(std::uint64_t sa, std::uint64_t wa, std::uint64_t sb,
                               std::uint64_t wb, std::int64_t difference) {
  if (difference < 0) return {sb, sa, wb, static_cast<std::uint64_t>(-difference)};
  return {sa, sb, wa, static_cast<std::uint64_t>(difference)};
}

inline void raiseIfNonZero(std::uint64_t value, unsigned flag, unsigned& flags) {
  flags |= value != 0 ? flag : 0u;
}

inline Magnitude magnitude(std::uint64_t sa, std::uint64_t sb, std::uint64_t wa, std::uint64_t wb) {
  return sa < sb ? Magnitude{sb - sa, wb} : Magnitude{sa - sb, wa};
}

inline void selectEqual(std::uint64_t opposite, std::uint64_t& significand, std::uint64_t& word,
                        unsigned& flags, std::uint64_t difference, std::uint64_t differenceWord,
                        unsigned sumFlags) {
  if (opposite != 0) {
    significand = difference;
    word = differenceWord;
  } else {
    flags = sumFlags;
  }
}

inline bool roundUpWraps(std::uint64_t& significand, std::uint64_t extra) {
  std::uint64_t threshold = kHalf - 1 + (significand & 1);
  significand += static_cast<std::uint64_t>(extra + threshold < extra);
  return significand == 0;
}

}  // namespace ext::detail
