#include "tankcalc/Real6.h"

#include "tankcalc/FloatOverflow.h"

namespace tankcalc {
namespace {

constexpr int kFractionBits = 39;
constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << kFractionBits;
// The extended significand has 64 bits, the Real6 one 40: 24 are dropped.
constexpr int kDroppedBits = 64 - (kFractionBits + 1);
constexpr int kMaxBiased = 255;

}  // namespace

ext::Extended widen(Real6 r) {
  if (r.isZero()) return ext::Extended{};
  const std::uint64_t significand = (kHiddenBit | r.fraction()) << kDroppedBits;
  const int biased = r.biasedExponent() - Real6::kBias + ext::Extended::kBias;
  const std::uint16_t sign = r.negative() ? 0x8000u : 0u;
  return ext::Extended::fromBits(static_cast<std::uint16_t>(sign | biased), significand);
}

Real6 ToReal6(ext::Extended x) {
  if (x.biasedExponent() == ext::Extended::kMaxBiased) raiseFloatOverflow();  // infinity, NaN
  // Zero, and extended denormals, which lie far below the smallest Real6.
  if (x.biasedExponent() == 0 || x.significand == 0) return Real6{};

  std::uint64_t m = x.significand;
  int e = x.biasedExponent() - ext::Extended::kBias;
  while ((m >> 63) == 0) {  // an unnormal: bring the leading bit to the top
    m <<= 1;
    --e;
  }

  std::uint64_t r = (m >> kDroppedBits) + ((m >> (kDroppedBits - 1)) & 1u);
  if (r == (kHiddenBit << 1)) {
    r = kHiddenBit;
    ++e;
  }
  const int biased = e + Real6::kBias;
  if (biased <= 0) return Real6{};
  if (biased > kMaxBiased) raiseFloatOverflow();

  const std::uint64_t f = r - kHiddenBit;
  Real6 out;
  out.bytes[0] = static_cast<std::uint8_t>(biased);
  for (int i = 1; i <= 4; ++i) out.bytes[i] = static_cast<std::uint8_t>(f >> (8 * (i - 1)));
  out.bytes[5] = static_cast<std::uint8_t>(((f >> 32) & 0x7Fu) | (x.negative() ? 0x80u : 0u));
  return out;
}

}  // namespace tankcalc
