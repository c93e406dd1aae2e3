// The platform's primitives beneath the fast paths: add and subtract with carry, the
// wide product, leading zeros, a double's square root, the division of two words by
// one, and the selections that must not become branches. Every platform gives each the
// same meaning; the one header that defines them is chosen here, once. x86-64 writes in
// inline assembly what GCC would otherwise branch on, stage in memory or lengthen by an
// instruction; everything else (ARM64, WebAssembly, or any CPU when EXTENDED_PORTABLE is
// defined) takes the plain C++ ones.
#pragma once

#include <cstdint>

namespace ext::detail {

__extension__ typedef unsigned __int128 U128;
__extension__ typedef __int128 I128;

inline constexpr std::uint64_t kIntegerBit = 0x8000000000000000ULL;
inline constexpr std::uint64_t kHalf = 0x8000000000000000ULL;

inline constexpr std::uint64_t high(U128 x) { return static_cast<std::uint64_t>(x >> 64); }
inline constexpr std::uint64_t low(U128 x) { return static_cast<std::uint64_t>(x); }

// The operands of a sum ordered by exponent, which differ: the larger significand, the
// smaller one, the larger's sign/exponent word, and the distance.
struct Ordered {
  std::uint64_t larger;
  std::uint64_t smaller;
  std::uint64_t word;
  std::uint64_t distance;
};

// |sa - sb| for sa != sb, and the sign/exponent word of the larger significand.
struct Magnitude {
  std::uint64_t magnitude;
  std::uint64_t word;
};

}  // namespace ext::detail

#if defined(__x86_64__) && !defined(EXTENDED_PORTABLE)
#include "extended/primitives/X86_64.h"
#else
#include "extended/primitives/Portable.h"
#endif
