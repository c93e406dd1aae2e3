#include "X87.h"

#if !defined(__x86_64__)
#error "the x87 reference needs an x86-64 CPU"
#endif

namespace ext::testing {

namespace {
// All exceptions masked, 64-bit precision, round to nearest.
const std::uint16_t kControlWord = 0x037F;

// Each operation is one asm block on memory operands: the compiler can neither
// fold it nor move it across the clearing and reading of the status word.
#define X87_BINARY(instruction)                                                      \
  __asm__ volatile("fldcw %[cw]\n\tfnclex\n\tfldt %[b]\n\tfldt %[a]\n\t" instruction \
                   "\n\tfstpt %[r]\n\tfstp %%st(0)\n\tfnstsw %[sw]"                  \
                   : [r] "=m"(result), [sw] "=m"(status)                             \
                   : [a] "m"(c.a), [b] "m"(c.b), [cw] "m"(kControlWord)              \
                   : "st", "st(1)")

#define X87_UNARY(load, instruction, store, source, target)                              \
  __asm__ volatile("fldcw %[cw]\n\tfnclex\n\t" load " %[x]\n\t" instruction "\n\t" store \
                   " %[r]\n\tfnstsw %[sw]"                                               \
                   : [r] "=m"(target), [sw] "=m"(status)                                 \
                   : [x] "m"(source), [cw] "m"(kControlWord)                             \
                   : "st")

Outcome ofExtended(const Extended& x, std::uint16_t status) {
  return {x.significand, x.signExp, status & 0x3Fu};
}
}  // namespace

Outcome evaluateOnX87(Operation op, const Case& c) {
  Extended result{};
  std::uint16_t status = 0;
  switch (op) {
    // st(0) = a, st(1) = b; the non-popping forms compute st(0) = st(0) op st(1).
    case Operation::Add: X87_BINARY("fadd %%st(1), %%st"); return ofExtended(result, status);
    case Operation::Sub: X87_BINARY("fsub %%st(1), %%st"); return ofExtended(result, status);
    case Operation::Mul: X87_BINARY("fmul %%st(1), %%st"); return ofExtended(result, status);
    case Operation::Div: X87_BINARY("fdiv %%st(1), %%st"); return ofExtended(result, status);
    case Operation::Sqrt:
      X87_UNARY("fldt", "fsqrt", "fstpt", c.a, result);
      return ofExtended(result, status);
    case Operation::RoundToIntegral:
      X87_UNARY("fldt", "frndint", "fstpt", c.a, result);
      return ofExtended(result, status);
    case Operation::Compare: {
      __asm__ volatile("fldcw %[cw]\n\tfnclex\n\tfldt %[b]\n\tfldt %[a]\n\tfcompp\n\tfnstsw %[sw]"
                       : [sw] "=m"(status)
                       : [a] "m"(c.a), [b] "m"(c.b), [cw] "m"(kControlWord)
                       : "st", "st(1)");
      // C3 C2 C0: 000 greater, 001 less, 100 equal, 111 unordered.
      unsigned codes = status & 0x4500u;
      Ordering o = codes == 0         ? Ordering::Greater
                   : codes == 0x0100u ? Ordering::Less
                   : codes == 0x4000u ? Ordering::Equal
                                      : Ordering::Unordered;
      return {static_cast<std::uint64_t>(o), 0, status & 0x3Fu};
    }
    case Operation::FromInt64:
      X87_UNARY("fildll", "", "fstpt", c.raw, result);
      return ofExtended(result, status);
    case Operation::FromDouble:
      X87_UNARY("fldl", "", "fstpt", c.raw, result);
      return ofExtended(result, status);
    case Operation::FromFloat: {
      std::uint32_t bits = static_cast<std::uint32_t>(c.raw);
      X87_UNARY("flds", "", "fstpt", bits, result);
      return ofExtended(result, status);
    }
    case Operation::ToDouble: {
      std::uint64_t bits = 0;
      X87_UNARY("fldt", "", "fstpl", c.a, bits);
      return {bits, 0, status & 0x3Fu};
    }
    case Operation::ToFloat: {
      std::uint32_t bits = 0;
      X87_UNARY("fldt", "", "fstps", c.a, bits);
      return {bits, 0, status & 0x3Fu};
    }
    case Operation::ToInt64: {
      std::uint64_t bits = 0;
      X87_UNARY("fldt", "", "fistpll", c.a, bits);
      return {bits, 0, status & 0x3Fu};
    }
  }
  return {};
}

}  // namespace ext::testing
