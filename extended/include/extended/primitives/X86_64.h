// The primitives on x86-64 (included by extended/Primitives.h only). GCC 12 forms a
// carry with a set-on-carry and two more additions, stages 128-bit operands in memory,
// and turns a selection on a condition into a branch, which mixed data mispredict: these
// are the instructions meant, as inline assembly.
#pragma once

#include <cstdint>

namespace ext::detail {

// Makes the compiler take `word` as a fresh 64-bit value: it would otherwise keep a
// widened 16-bit word narrow and widen it again before each use, or keep the values it
// was made of live beside it.
inline void asWord(std::uint64_t& word) { __asm__("" : "+r"(word)); }

// Puts what uses `x` after everything before it in program order, so that an operation
// before it whose latency counts is issued first.
inline void issueAfterThis(double& x) { __asm__ volatile("" : "+x"(x)); }

// (hi:lo) += (addHi:addLo): add with carry.
inline void addWords(std::uint64_t& hi, std::uint64_t& lo, std::uint64_t addHi,
                     std::uint64_t addLo) {
  __asm__("addq %[addLo], %[lo]\n\tadcq %[addHi], %[hi]"
          : [hi] "+r"(hi), [lo] "+r"(lo)
          : [addHi] "r"(addHi), [addLo] "r"(addLo)
          : "cc");
}

// (hi:lo) = a * b: one MUL, whose two words GCC would otherwise store and load again
// where both are used.
inline void multiplyWide(std::uint64_t a, std::uint64_t b, std::uint64_t& hi, std::uint64_t& lo) {
  __asm__("mulq %[b]" : "=a"(lo), "=d"(hi) : "a"(a), [b] "rm"(b) : "cc");
}

// The high word of the signed 128-bit product: GCC makes one IMUL of it.
inline std::int64_t highOfSignedProduct(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>((static_cast<I128>(a) * b) >> 64);
}

// (high:low) / divisor with high < divisor, so that the quotient fits 64 bits.
inline void divide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                   std::uint64_t& quotient, std::uint64_t& remainder) {
  __asm__("divq %[d]"
          : "=a"(quotient), "=d"(remainder)
          : "a"(low), "d"(high), [d] "rm"(divisor)
          : "cc");
}

// A double's square root, correctly rounded: the instruction alone, without
// std::sqrt's test of the result for errno.
inline double squareRoot(double x) {
  __asm__ volatile("sqrtsd %0, %0" : "+x"(x));
  return x;
}

// The leading zeros of 0 < n < 2^63: LZCNT, one cycle. Its encoding is BSR's with a
// prefix that CPUs without it ignore, running BSR, which gives 63 - zeros (and is
// microcoded on some CPUs that have LZCNT, so it is not the one to write). The same
// instruction on 1, off the path of n, tells which ran (63 or 0): zeros is the result,
// or 63 minus it, that is the result ^ 63 (both lie in 0..63). The flip is made inside
// the asm, so that the compiler cannot put a second xor on n's path.
inline std::uint64_t leadingZeros(std::uint64_t n) {
  std::uint64_t count = 0;
  std::uint64_t flip = 1;
  __asm__("lzcntq %[n], %[count]" : [count] "=r"(count) : [n] "r"(n) : "cc");
  __asm__("lzcntq %[flip], %[flip]\n\txorq $63, %[flip]" : [flip] "+r"(flip) : : "cc");
  return count ^ flip;
}

// Ordered by exponent with one negation and conditional moves on its flags: -difference
// is positive when b's exponent is the larger; the distance is the one of difference and
// -difference that is positive (they differ from zero). The larger takes b's significand
// before the smaller takes a's in b's register.
inline Ordered orderByExponent(std::uint64_t sa, std::uint64_t wa, std::uint64_t sb,
                               std::uint64_t wb, std::int64_t difference) {
  Ordered r{sa, sb, wa, static_cast<std::uint64_t>(difference)};
  __asm__(
      "negq %[distance]\n\t"
      "cmovsq %[difference], %[distance]\n\t"
      "cmovnsq %[smaller], %[larger]\n\t"
      "cmovnsq %[sa], %[smaller]\n\t"
      "cmovnsq %[wb], %[word]"
      : [larger] "+&r"(r.larger), [smaller] "+&r"(r.smaller), [word] "+r"(r.word),
        [distance] "+&r"(r.distance)
      : [difference] "r"(difference), [sa] "r"(sa), [wb] "r"(wb)
      : "cc");
  return r;
}

// flags | flag when `value` is not zero: a test and a conditional move.
inline void raiseIfNonZero(std::uint64_t value, unsigned flag, unsigned& flags) {
  unsigned raised = flags | flag;
  __asm__("testq %[value], %[value]\n\tcmovnel %[raised], %[flags]"
          : [flags] "+r"(flags)
          : [value] "r"(value), [raised] "r"(raised)
          : "cc");
}

// Both differences at once and conditional moves on the borrow of one, so that the
// magnitude is one step after the significands (a negation of the difference would be
// a second).
inline Magnitude magnitude(std::uint64_t sa, std::uint64_t sb, std::uint64_t wa, std::uint64_t wb) {
  Magnitude r{sa, wa};
  std::uint64_t reverse = sb;
  __asm__(
      "subq %[sa], %[reverse]\n\t"
      "subq %[sb], %[m]\n\t"  // borrows when b's is the larger
      "cmovbq %[reverse], %[m]\n\t"
      "cmovbq %[wb], %[word]"
      : [m] "+&r"(r.magnitude), [word] "+r"(r.word), [reverse] "+&r"(reverse)
      : [sa] "r"(sa), [sb] "r"(sb), [wb] "r"(wb)
      : "cc");
  return r;
}

// `significand` and `word` take `difference` and `differenceWord` when `opposite` is
// not zero, else `flags` takes `sumFlags`: one test and conditional moves.
inline void selectEqual(std::uint64_t opposite, std::uint64_t& significand, std::uint64_t& word,
                        unsigned& flags, std::uint64_t difference, std::uint64_t differenceWord,
                        unsigned sumFlags) {
  __asm__(
      "testq %[opposite], %[opposite]\n\t"
      "cmovneq %[difference], %[significand]\n\t"
      "cmovneq %[differenceWord], %[word]\n\t"
      "cmovel %[sumFlags], %[flags]"
      : [significand] "+r"(significand), [word] "+r"(word), [flags] "+r"(flags)
      : [opposite] "r"(opposite), [difference] "r"(difference),
        [differenceWord] "r"(differenceWord), [sumFlags] "r"(sumFlags)
      : "cc");
}

// significand + 1 when extra + 2^63 - 1 + (significand & 1) carries, in place; true
// when all ones wrapped to zero: a jump on the last addition's zero flag, where a test
// would follow it.
inline bool roundUpWraps(std::uint64_t& significand, std::uint64_t extra) {
  __asm__ goto(
      "btq $0, %[r]\n\t"  // the last bit into the carry
      "adcq %[halfLess], %[extra]\n\t"
      "adcq $0, %[r]\n\t"
      "jz %l[wrapped]"
      : [r] "+r"(significand), [extra] "+r"(extra)
      : [halfLess] "r"(kHalf - 1)
      : "cc"
      : wrapped);
  return false;
wrapped:
  return true;
}

}  // namespace ext::detail
