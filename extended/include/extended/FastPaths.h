// The fast paths of the extended arithmetic: both operands normal and the result
// well inside the normal range. They are inline, so that a caller's loop keeps its
// values in registers, and written without branches on signs, significands and
// rounding, whose outcomes no predictor can learn (selections are masks or
// conditional moves); what they do branch on is rare or follows the exponents (for
// the sum: equal exponents, cancellation, a normalisation other than by one place).
// Everything else goes to the general code out of line (the *Slow functions), which
// also decides every flag there.
#pragma once

#include <bit>
#include <cstdint>

#include "extended/Extended.h"
#include "extended/Primitives.h"

namespace ext::detail {

inline constexpr int kMaxBiased = Extended::kMaxBiased;
inline constexpr int kBias = Extended::kBias;

// Exponent 1..7FFE and the integer bit set, for both operands.
inline constexpr bool bothNormal(int ea, std::uint64_t sa, int eb, std::uint64_t sb) {
  return (static_cast<unsigned>(ea - 1) < 0x7FFEu) & (static_cast<unsigned>(eb - 1) < 0x7FFEu) &
         ((sa & sb) >> 63 != 0);
}

// The general rounding (RoundPack.cpp): sign * significand.extra * 2^(exponent -
// bias - 63) to nearest even, with denormal results, underflow and overflow.
Extended roundPack(bool negative, int exponent, std::uint64_t significand, std::uint64_t extra,
                   unsigned& flags);

// sign/exponent word * significand.extra rounded to nearest, ties to even, for a word
// whose exponent may carry (at most 7FFD). Half up, then a tie made odd goes back to
// even: the significand is ready two steps after the bits, the exponent at once.
inline Extended roundNearestEven(std::uint16_t signExp, std::uint64_t significand,
                                 std::uint64_t extra) {
  if (significand == ~0ULL) [[unlikely]]  // rounding up carries into the exponent
    return extra >= kHalf ? Extended::fromBits(static_cast<std::uint16_t>(signExp + 1), kIntegerBit)
                          : Extended::fromBits(signExp, significand);
  std::uint64_t evenTie = static_cast<std::uint64_t>(extra == kHalf);
  return Extended::fromBits(signExp, (significand + (extra >> 63)) & ~evenTie);
}

// roundPack for exponents 1..7FFD, where rounding up cannot overflow; `sign` is 0 or
// 8000. `significand` has bit 63 set; the top bit of `extra` is the first bit below
// it, further bits of `extra` only make the value inexact.
inline Extended roundPackNormal(unsigned sign, int exponent, std::uint64_t significand,
                                std::uint64_t extra, unsigned& flags) {
  if (static_cast<unsigned>(exponent - 1) >= static_cast<unsigned>(kMaxBiased - 2)) [[unlikely]] {
    unsigned raised = 0;  // a local, so that the caller's flags never leave a register
    Extended r = roundPack(sign != 0, exponent, significand, extra, raised);
    flags |= raised;
    return r;
  }
  flags |= extra != 0 ? static_cast<unsigned>(kInexact) : 0u;
  auto signExp = static_cast<std::uint16_t>(sign | static_cast<unsigned>(exponent));
  return roundNearestEven(signExp, significand, extra);
}

// Calls an out-of-line function with flags of its own and merges them, so that the
// caller's flags never have their address taken and may stay in a register.
template <typename F, typename... Args>
inline Extended withLocalFlags(unsigned& flags, F f, Args... args) {
  unsigned raised = 0;
  Extended r = f(args..., raised);
  flags |= raised;
  return r;
}

// The cases the fast paths leave (AddSub.cpp, MulDiv.cpp, Sqrt.cpp).
// addSlow takes a's and b's words and significands apart: no struct to build in a register.
Extended addSlow(std::uint64_t sa, unsigned wa, std::uint64_t sb, unsigned wb, bool signB,
                 unsigned& flags);
Extended mulSlow(Extended a, Extended b, unsigned& flags);
Extended divSlow(Extended a, Extended b, unsigned& flags);
Extended sqrtSlow(Extended a, unsigned& flags);

// Both operands normal, b's exponent in 0xBE..0x7F41 and a's at most 62 from it, so
// that the result is normal and cannot overflow. Opposite signs with equal exponents
// give an exact difference of at most 64 bits, normalised by counting its leading
// zeros. Otherwise the operands are ordered by exponent, the smaller one is aligned
// into a 128-bit window below the larger one and added or, for opposite signs,
// subtracted as its two's complement. The window holds every bit of both, so the sum
// is exact before the one rounding; mostly it is normalised already, else by one
// place, unless opposite signs one apart cancel (exact again, and rare).
// Word by word: 128-bit temporaries would go through memory.
[[gnu::always_inline]] inline Extended addSigned(Extended a, Extended b, unsigned flip,
                                                 unsigned& flags) {
  // Sign/exponent words, b's with the sign it is added with (`flip` is 0 or 8000).
  std::uint64_t wa = a.signExp;
  std::uint64_t wb = b.signExp;
  // As 64-bit values from here on: the compiler would otherwise keep them as 16-bit
  // words and widen them again before each use.
  asWord(wa);
  asWord(wb);
  wb ^= flip;
  std::int64_t ea = static_cast<std::int64_t>(wa & 0x7FFFu);
  std::int64_t eb = static_cast<std::int64_t>(wb & 0x7FFFu);
  std::uint64_t sa = a.significand;
  std::uint64_t sb = b.significand;
  std::uint64_t opposite = (wa ^ wb) >> 15;
  // Then the compiler keeps opposite alone, not wa ^ wb beside it for opposite << 15.
  asWord(opposite);
  // The result, built once at the end: one exit keeps it in registers.
  std::uint64_t significand = 0;
  std::uint64_t word = 0;
  // The general code for x + y, y's word `wy` as stored and `negativeY` the sign it
  // is added with.
  auto slow = [&](std::uint64_t sx, std::uint64_t wx, std::uint64_t sy, std::uint64_t wy,
                  bool negativeY) {
    unsigned raised = 0;  // a local, so that the caller's flags never leave a register
    Extended r =
        addSlow(sx, static_cast<unsigned>(wx), sy, static_cast<unsigned>(wy), negativeY, raised);
    flags |= raised;
    significand = r.significand;
    word = r.signExp;
  };
  // Then, with a's exponent at most 62 from b's (tested once they are ordered), the
  // result's exponent lies in 1..0x7FFD even after the normalisation and the rounding
  // carry.
  if ((static_cast<std::uint64_t>(eb - 0xBE) > 0x7F41u - 0xBEu) ||
      (static_cast<std::int64_t>(sa & sb) >= 0)) [[unlikely]] {
    slow(sa, wa, sb, wb ^ flip, (wb >> 15) != 0);
  } else if (ea == eb) [[unlikely]] {
    // Equal exponents, both cases computed and one chosen by a mask, as the signs are
    // as good as random. A sum lies in [2^64, 2^65): one place down, its last bit alone
    // decides the rounding (a tie: up when the kept part is odd), and it never rounds
    // up from all ones (that would take two significands of all ones, whose sum is
    // even). A difference is exact and normalised by counting its leading zeros. Equal
    // significands (x - x is +0, x + x) take the general code.
    std::uint64_t total = sa + sb;  // 2^64 dropped
    std::uint64_t half = total >> 1;
    if (sa == sb) [[unlikely]] {
      slow(sa, wa, sb, wb ^ flip, (wb >> 15) != 0);
    } else {
      Magnitude m = magnitude(sa, sb, wa, wb);
      std::uint64_t zeros = leadingZeros(m.magnitude);
      significand = (half | kIntegerBit) + (total & half & 1);
      word = wa + 1;
      selectEqual(opposite, significand, word, flags, m.magnitude << zeros, m.word - zeros,
                  flags | static_cast<unsigned>(total & 1) * kInexact);
    }
  } else {
    Ordered o = orderByExponent(sa, wa, sb, wb, ea - eb);
    if (o.distance > 62) [[unlikely]] {
      // The larger plus the smaller: the same sum, from the values at hand (b is normal,
      // so the order does not matter even when a is not: a NaN or an infinity is the
      // larger, a denormal the smaller, and no NaN's sign is in question).
      std::uint64_t smallerWord = (o.word ^ (opposite << 15)) - o.distance;
      slow(o.larger, o.word, o.smaller, smallerWord, (smallerWord >> 15) != 0);
    } else {
      // larger * 2^64 + or - smaller * 2^(64 - distance), in two words: the smaller's
      // high word is it shifted right by the distance, its low word it shifted left by
      // 64 - distance (the count modulo 64). Opposite signs add the inverted words plus
      // one, the one going into the larger's low word, which is zero.
      std::uint64_t invert = 0 - opposite;
      std::uint64_t hi = o.larger;
      std::uint64_t lo = opposite;
      addWords(hi, lo, (o.smaller >> (o.distance & 63)) ^ invert,
               (o.smaller << ((0 - o.distance) & 63)) ^ invert);
      word = o.word;
      if (static_cast<std::int64_t>(hi) >= 0) [[unlikely]] {
        // Mostly the sum's leading bit is bit 63 of hi, as the larger's: a sum without
        // carry, or a difference without borrow from the top. A sum that carried out of
        // the two words goes one place down (the last bit of lo, shifted out, is zero:
        // the distance is at least one); a difference, one place up. Only a difference
        // of operands one apart can lose more: then 2 larger - smaller < 2^63 is exact
        // (lo is 0 or 2^63) and not zero.
        if (opposite == 0) {
          lo = (hi << 63) | (lo >> 1);
          hi = (hi >> 1) | kIntegerBit;
          ++word;
        } else if ((hi >> 62) != 0) {
          hi = (hi << 1) | (lo >> 63);
          lo <<= 1;
          --word;
        } else if (hi != 0) {
          std::uint64_t zeros = leadingZeros(hi);  // 2 or more
          hi = (hi << zeros) | (lo >> (64 - zeros));
          lo = 0;
          word -= zeros;
        } else {  // lo is 2^63
          hi = lo;
          lo = 0;
          word -= 64;
        }
      }
      raiseIfNonZero(lo, kInexact, flags);
      significand = hi;
      if (roundUpWraps(significand, lo)) [[unlikely]] {  // the exponent carries
        significand = kIntegerBit;
        ++word;
      }
    }
  }
  return Extended::fromBits(static_cast<std::uint16_t>(word), significand);
}

// floor(sqrt(n)) for n = m * 2^(63 + odd) in [2^126, 2^128), rounded to nearest, from
// the exact integer residual (Sqrt.cpp).
std::uint64_t exactRoundedRoot(std::uint64_t m, int odd, unsigned& flags);

// 2^55 / sqrt(x) for x in [16, 64) as 64 cubics in x, one for each interval of its top
// five fraction bits from 16 and from 32 on; the row is bits 47..52 of x (Sqrt.cpp; made
// and checked by extended/tools/root_reciprocal_table.py).
extern const double kRootReciprocal[64][4];

// exactRoundedRoot's result mostly without the exact residual, from a double square root
// and one correction. x = n / 2^122 with m truncated to 53 bits, s = sqrt(x) in [4, 8], and
// the guess g = 2^61 s, a multiple of 2^11, is within 2^12 of the root r (each of the
// truncation and the rounding of s costs at most 2^10 in r; this holds in any rounding
// mode). n - g^2 = 2^22 R is exact in 64 bits: |R| <= 2^12 (r + g) / 2^22 < 2^55. The
// correction r - g lies below the tangent's R 2^10 / G (G = g / 2^11) by at most
// (r - g)^2 / 2g < 2^-39. The cubic gives S = 2^55 / s = 2^105 / G to within a relative
// 2^-28.9 (its own error; the roundings of its evaluation, contracted or not, and s
// against sqrt(x) add less than 2^-49), without a division, beside the square root.
// c = floor(R S / 2^64) + 2^30 is then 2^31 (r - g + 1/2) to within 2^43 2^-28.9 + 2 <
// 2^15: its top bits are the rounded root's distance from g, its low 31 bits
// decide unless they lie within 2^18 of a multiple of 2^30 (an exact root, a root near
// one half, and 1 in 2^11 of the others), which takes the exact root. There is no tie
// (n would have to be k^2 + k + 1/4), and the root never rounds up to 2^64.
inline std::uint64_t roundedRoot(std::uint64_t m, int odd, unsigned& flags) {
  // The exponent field 1027 + odd with m's integer bit added into it, then 52 bits of m.
  // A selection on the parity, two steps after the exponent (which in a chain of
  // operations is ready about when the significand is), not arithmetic on it.
  std::uint64_t field = (odd ^ 1) != 0 ? 1026ULL << 52 : 1027ULL << 52;
  std::uint64_t xBits = field + (m >> 11);
  double x = std::bit_cast<double>(xBits);
  double s = squareRoot(x);
  const double* a = kRootReciprocal[(xBits >> 47) & 63];
  double y = x;
  // The cubic's products come after the square root in program order, so that the
  // root, whose latency counts, is issued first.
  issueAfterThis(y);
  double reciprocal = (a[0] + a[1] * y) + y * y * (a[2] + a[3] * y);  // in [2^52, 2^53]
  // A double's bits less those of its binade's lower end, one binade down, are its
  // significand with the leading bit as an integer; past the binade's ends they stay
  // within a relative 2^-52 of it. For s that is G = bits - 2^62, so that modulo 2^64
  // g = bits 2^11 and G^2 = bits^2 + bits 2^63.
  std::uint64_t bits = std::bit_cast<std::uint64_t>(s);
  auto scale =
      static_cast<std::int64_t>(std::bit_cast<std::uint64_t>(reciprocal) - (0x432ULL << 52));
  // n / 2^22 - G^2 modulo 2^64, n = m * 2^(63 + odd).
  auto residual = static_cast<std::int64_t>((m << (41 + odd)) + (bits << 63) - bits * bits);
  std::int64_t c = highOfSignedProduct(residual, scale) + (1LL << 30);
  if (static_cast<std::uint64_t>((c + (1 << 18)) & 0x3FFFFFFF) < (1u << 19)) [[unlikely]] {
    unsigned raised = 0;  // a local, so that the caller's flags never leave a register
    std::uint64_t root = exactRoundedRoot(m, odd, raised);
    flags |= raised;
    return root;
  }
  flags |= kInexact;
  return (bits << 11) + static_cast<std::uint64_t>(c >> 31);  // g may be 2^64: modulo 2^64
}

}  // namespace ext::detail

namespace ext::ieee {

[[gnu::always_inline]] inline Extended add(Extended a, Extended b, unsigned& flags) {
  return detail::addSigned(a, b, 0, flags);
}

// A NaN subtrahend keeps its own sign: only numbers are negated.
[[gnu::always_inline]] inline Extended sub(Extended a, Extended b, unsigned& flags) {
  return detail::addSigned(a, b, 0x8000u, flags);
}

// The product of two significands in [1, 2) lies in [1, 4): normalised by 0 or 1 bit.
inline Extended mul(Extended a, Extended b, unsigned& flags) {
  using namespace detail;
  int ea = a.biasedExponent();
  int eb = b.biasedExponent();
  if (!bothNormal(ea, a.significand, eb, b.significand)) [[unlikely]]
    return withLocalFlags(flags, mulSlow, a, b);
  std::uint64_t hi = 0;
  std::uint64_t lo = 0;
  multiplyWide(a.significand, b.significand, hi, lo);
  std::uint64_t top = hi >> 63;
  std::uint64_t shift = top ^ 1;
  hi = (hi << shift) | ((lo >> 63) & shift);
  lo <<= shift;
  unsigned sign = (a.signExp ^ b.signExp) & 0x8000u;
  return roundPackNormal(sign, ea + eb - kBias + static_cast<int>(top), hi, lo, flags);
}

// Dividing a.significand * 2^63 or * 2^64 puts the quotient in [2^63, 2^64); the
// remainder against half the divisor (as r against d - r) decides the rounding.
inline Extended div(Extended a, Extended b, unsigned& flags) {
  using namespace detail;
  int ea = a.biasedExponent();
  int eb = b.biasedExponent();
  std::uint64_t sa = a.significand;
  std::uint64_t sb = b.significand;
  // sa >= sb from the sign of the difference, both having bit 63 set: a set-on-condition
  // would write one byte of a register and so wait for what the register held before.
  std::uint64_t larger = ~(sa - sb) >> 63;
  int exponent = ea - eb + kBias - static_cast<int>(larger ^ 1);
  // Normal operands and a result exponent in 1..7FFD, where rounding up cannot overflow;
  // each test a branch of its own, as their combination would be made of
  // set-on-conditions too.
  if ((static_cast<unsigned>(ea - 1) >= 0x7FFEu) || (static_cast<unsigned>(eb - 1) >= 0x7FFEu) ||
      (static_cast<std::int64_t>(sa & sb) >= 0) ||
      (static_cast<unsigned>(exponent - 1) >= static_cast<unsigned>(kMaxBiased - 2))) [[unlikely]]
    return withLocalFlags(flags, divSlow, a, b);
  std::uint64_t quotient = 0;
  std::uint64_t remainder = 0;
  divide(sa >> larger, (sa << 63) & (0 - larger), sb, quotient, remainder);
  raiseIfNonZero(remainder, kInexact, flags);
  // Up when r > d - r, or r = d - r and the quotient is odd (r + 1 <= d: no overflow).
  std::uint64_t rest = sb - remainder;
  std::uint64_t rounded = quotient + (remainder + (quotient & 1) > rest);
  unsigned sign = (a.signExp ^ b.signExp) & 0x8000u;
  auto signExp = static_cast<std::uint16_t>(sign | static_cast<unsigned>(exponent));
  // All ones rounded up wrap to zero: the exponent carries (rare, so a branch that
  // keeps the exponent off the rounding's path).
  if (rounded == 0) [[unlikely]]
    return Extended::fromBits(static_cast<std::uint16_t>(signExp + 1), kIntegerBit);
  return Extended::fromBits(signExp, rounded);
}

// A positive normal operand (sign/exponent word 1..7FFE): the root's exponent is
// always inside the normal range.
inline Extended sqrt(Extended a, unsigned& flags) {
  using namespace detail;
  if (!((static_cast<unsigned>(a.signExp - 1) < 0x7FFEu) & (a.significand >> 63 != 0))) [[unlikely]]
    return withLocalFlags(flags, sqrtSlow, a);
  unsigned word = a.signExp;  // the bias is odd: an even word has an odd exponent
  std::uint64_t root = roundedRoot(a.significand, static_cast<int>((word & 1) ^ 1), flags);
  return Extended::fromBits(static_cast<std::uint16_t>((word + kBias) >> 1), root);
}

}  // namespace ext::ieee
