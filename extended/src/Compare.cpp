// FCOM: ordered comparison; any NaN or unsupported operand is invalid.
#include <algorithm>

#include "SoftFloat.h"

namespace ext::ieee {
namespace {
using namespace detail;

// Magnitudes ordered as integers; a (pseudo-)denormal is read with exponent 1.
U128 magnitudeKey(Extended x) {
  unsigned e = std::max(x.biasedExponent(), 1);
  return (static_cast<U128>(e) << 64) | x.significand;
}

}  // namespace

Ordering compare(Extended a, Extended b, unsigned& flags) {
  if (isUnsupported(a) || isUnsupported(b) || a.isNaN() || b.isNaN()) {
    flags |= kInvalid;
    return Ordering::Unordered;
  }
  if (isDenormal(a) || isDenormal(b)) flags |= kDenormal;
  if (a.isZero() && b.isZero()) return Ordering::Equal;
  if (a.negative() != b.negative()) return a.negative() ? Ordering::Less : Ordering::Greater;
  U128 ka = magnitudeKey(a);
  U128 kb = magnitudeKey(b);
  if (ka == kb) return Ordering::Equal;
  return (ka < kb) != a.negative() ? Ordering::Less : Ordering::Greater;
}

}  // namespace ext::ieee
