// Operands in the manner of TestFloat: significand patterns (long runs of ones and
// zeros, walking bits, all ones, halfway points) crossed with the interesting
// exponents of the extended, double and single formats, special values, and pairs
// chosen to give huge and tiny results and cancellation. Deterministic for a seed
// on every CPU: its own generator, no library distributions.
#pragma once

#include <cstdint>

#include "Operations.h"

namespace ext::testing {

// xoshiro256** seeded through splitmix64.
class Random {
 public:
  explicit Random(std::uint64_t seed);
  std::uint64_t next();
  // Uniform in [0, n), n > 0.
  std::uint64_t below(std::uint64_t n) { return next() % n; }
  int between(int lo, int hi) { return lo + static_cast<int>(below(hi - lo + 1)); }
  bool chance(unsigned percent) { return below(100) < percent; }

 private:
  std::uint64_t s_[4];
};

class CaseGenerator {
 public:
  CaseGenerator(Operation op, std::uint64_t seed) : op_(op), random_(seed) {}
  Case next();

 private:
  std::uint64_t significandPattern();
  int interestingExponent();
  Extended value();
  Extended finiteNear(int exponent);
  Extended partnerFor(Extended a);
  Extended integerBoundaryValue();
  Extended narrowingValue(int bias, int precision);
  Extended squareRootValue();
  std::uint64_t binaryBits(int fractionBits, int exponentBits);
  std::uint64_t integerBits();

  Operation op_;
  Random random_;
};

}  // namespace ext::testing
