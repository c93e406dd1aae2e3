// FSQRT: the integer square root of the significand, rounded once.
#include <cmath>

#include "SoftFloat.h"

namespace ext::ieee {
namespace {
using namespace detail;

// floor(sqrt(n)) for 2^126 <= n < 2^128. A double square root gives a first guess
// and one Newton step brings it within a unit; the integer checks at the end make
// the result exact whatever the guess was, so it is the same on every CPU.
std::uint64_t integerSquareRoot(U128 n) {
  double guess = std::sqrt(static_cast<double>(high(n)) * 0x1p64);
  std::uint64_t root = guess >= 0x1p64 ? ~0ULL : static_cast<std::uint64_t>(guess);
  __extension__ typedef __int128 I128;
  I128 residual = static_cast<I128>(n - static_cast<U128>(root) * root);
  double step = static_cast<double>(static_cast<std::int64_t>(residual >> 16)) * 65536.0 /
                (2.0 * static_cast<double>(root));
  I128 refined = static_cast<I128>(root) + static_cast<std::int64_t>(step);
  if (refined < static_cast<I128>(kIntegerBit)) refined = static_cast<I128>(kIntegerBit);
  if (refined > static_cast<I128>(~0ULL)) refined = static_cast<I128>(~0ULL);
  root = static_cast<std::uint64_t>(refined);
  while (static_cast<U128>(root) * root > n) --root;
  while (root != ~0ULL && static_cast<U128>(root + 1) * (root + 1) <= n) ++root;
  return root;
}

}  // namespace

Extended sqrt(Extended a, unsigned& flags) {
  if (isUnsupported(a)) {
    flags |= kInvalid;
    return kDefaultNaN;
  }
  if (a.isNaN()) return propagateNaN(a, flags);
  if (a.isZero()) return a;  // sqrt(-0) is -0
  if (a.negative()) {
    flags |= kInvalid;
    return kDefaultNaN;
  }
  if (a.isInf()) return a;
  if (isDenormal(a)) flags |= kDenormal;
  Unpacked u = unpackFinite(a);
  int exponent = u.exponent - kBias;
  // An odd exponent moves one factor of two into the significand.
  U128 n = static_cast<U128>(u.significand) << (63 + (exponent & 1));
  std::uint64_t root = integerSquareRoot(n);
  U128 remainder = n - static_cast<U128>(root) * root;
  // remainder <= 2 root; the exact root lies above root + 1/2 iff remainder > root.
  std::uint64_t extra = remainder == 0 ? 0 : remainder > root ? 0xC000000000000000ULL : 1;
  return roundPack(false, (exponent >> 1) + kBias, root, extra, flags);
}

}  // namespace ext::ieee
