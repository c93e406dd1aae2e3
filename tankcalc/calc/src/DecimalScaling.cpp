#include "tankcalc/DecimalScaling.h"

#include <stdexcept>

namespace tankcalc {

ext::Extended scaleByPowerOfTen(ext::Extended v, int n) {
  if (n == 0) return v;
  const int m = n < 0 ? -n : n;
  if (m > kMaxDecimalScale) throw std::invalid_argument("decimal scale out of range");
  const auto apply = [&](int k) {
    const ext::Extended factor = ext::nearestPowerOfTen(k);
    v = n > 0 ? v * factor : v / factor;
  };
  apply(m % 32);
  if (const int k = 32 * ((m / 32) % 16); k != 0) apply(k);
  if (const int k = 512 * (m / 512); k != 0) apply(k);
  return v;
}

}  // namespace tankcalc
