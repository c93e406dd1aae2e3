// Each extended operation of ours against the x87 doing the same through long double,
// on the same operands.
//   Latency_*     a dependent chain: each result is the next operation's first operand.
//                 The x87 value stays in a register for the whole chain (the result is
//                 published only after the loop), so the chain is the x87's own latency.
//   Throughput_*  independent operations over arrays, results stored to an array. The
//                 arrays hold 65,536 operands (3 MiB with the results, beyond the core's
//                 512 KiB L2), so that no branch predictor learns their outcomes by heart:
//                 this measures the arithmetic together with the memory.
//   InCache_*     the same over 4,096 operands (192 KiB with the results, inside L2),
//                 magnitudes between 2^-16 and 2^17 with random signs and significands:
//                 this measures the arithmetic.
//   Conversion_*  the conversions and comparison over arrays.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "LongDouble.h"
#include "SplitMix64.h"
#include "extended/Extended.h"

namespace {

using ext::Extended;
using ext::support::splitMix64;
using ext::support::toLongDouble;

constexpr std::size_t kCount = 1 << 16;
constexpr std::size_t kInCacheCount = 1 << 12;

// Normal numbers in [1/2, 2) (or over a wider exponent range), both signs; the odd
// entries are the even ones' reciprocals, so that a chain of products or quotients
// stays near one.
struct Operands {
  std::vector<Extended> a, b;
  std::vector<long double> ha, hb;
  std::vector<double> doubles;
  std::vector<float> floats;
  std::vector<std::int64_t> integers;

  Operands() {
    std::uint64_t state = 12345;
    unsigned flags = 0;
    for (std::size_t i = 0; i < kCount; ++i) {
      auto make = [&](int spread, bool positive) {
        std::uint64_t r = splitMix64(state);
        std::uint16_t sign = positive || (r & 1) == 0 ? 0 : 0x8000;
        int exponent = 0x3FFF - static_cast<int>((r >> 1) % (2 * spread + 1)) + spread;
        return Extended::fromBits(sign | static_cast<std::uint16_t>(exponent),
                                  splitMix64(state) | 0x8000000000000000ULL);
      };
      Extended x = make(i % 2 == 0 ? 0 : 20, false);
      Extended y = make(0, false);
      if (i % 2 == 1) y = ext::ieee::div(ext::fromInt64(1), b[i - 1], flags);
      a.push_back(x);
      b.push_back(y);
      ha.push_back(toLongDouble(x));
      hb.push_back(toLongDouble(y));
      doubles.push_back(static_cast<double>(splitMix64(state) >> 11) * 0x1p-40);
      floats.push_back(static_cast<float>(splitMix64(state) >> 40) * 0x1p-12f);
      integers.push_back(static_cast<std::int64_t>(splitMix64(state)) >> (i % 60));
    }
    benchmark::DoNotOptimize(flags);
  }
};

const Operands& operands() {
  static const Operands data;
  return data;
}

// Both operands with magnitudes in [2^-16, 2^17), random signs and significands.
struct InCacheOperands {
  std::vector<Extended> a, b;
  std::vector<long double> ha, hb;

  InCacheOperands() {
    std::uint64_t state = 54321;
    auto make = [&] {
      std::uint64_t r = splitMix64(state);
      std::uint16_t sign = (r & 1) == 0 ? 0 : 0x8000;
      int exponent = 0x3FFF - 16 + static_cast<int>((r >> 1) % 33);
      return Extended::fromBits(sign | static_cast<std::uint16_t>(exponent),
                                splitMix64(state) | 0x8000000000000000ULL);
    };
    for (std::size_t i = 0; i < kInCacheCount; ++i) {
      a.push_back(make());
      b.push_back(make());
      ha.push_back(toLongDouble(a.back()));
      hb.push_back(toLongDouble(b.back()));
    }
  }
};

const InCacheOperands& inCacheOperands() {
  static const InCacheOperands data;
  return data;
}

// Publishes a value after the measured loop through a copy, so that the loop's own
// variable never has its address taken and may live in a register.
template <typename T>
void publish(T value) {
  benchmark::DoNotOptimize(value);
}

// ---- latency: each result is the next operand ----

template <typename Op>
void Latency_Ours(benchmark::State& state, Op op) {
  const Operands& d = operands();
  // Built from its fields rather than copied: a copy brings the padding bytes of the
  // array element, which the compiler then carries through the chain by inserting each
  // 16-bit sign/exponent word into the register that holds them, a partial write that
  // ties every result to the one before.
  Extended x = Extended::fromBits(d.a[0].signExp, d.a[0].significand);
  unsigned flags = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < kCount; ++i) x = op(x, d.b[i], flags);
  }
  publish(x);
  publish(flags);
  state.SetItemsProcessed(state.iterations() * kCount);
}

template <typename Op>
void Latency_X87(benchmark::State& state, Op op) {
  const Operands& d = operands();
  long double x = d.ha[0];
  for (auto _ : state) {
    for (std::size_t i = 0; i < kCount; ++i) x = op(x, d.hb[i]);
  }
  publish(x);
  state.SetItemsProcessed(state.iterations() * kCount);
}

// ---- throughput: independent operations over the arrays ----

template <typename Op>
void throughputOfOurs(benchmark::State& state, Op op, const std::vector<Extended>& as,
                      const std::vector<Extended>& bs) {
  const std::size_t count = as.size();
  std::vector<Extended> out(count);
  unsigned flags = 0;
  // The arrays through local pointers: the call of an operation's general code, inside
  // the loop, would otherwise make the compiler reload them from the vectors each time.
  const Extended* a = as.data();
  const Extended* b = bs.data();
  Extended* o = out.data();
  for (auto _ : state) {
    for (std::size_t i = 0; i < count; ++i) o[i] = op(a[i], b[i], flags);
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(out.data());
  publish(flags);
  state.SetItemsProcessed(state.iterations() * count);
}

template <typename Op>
void throughputOfX87(benchmark::State& state, Op op, const std::vector<long double>& as,
                     const std::vector<long double>& bs) {
  const std::size_t count = as.size();
  std::vector<long double> out(count);
  const long double* a = as.data();
  const long double* b = bs.data();
  long double* o = out.data();
  for (auto _ : state) {
    for (std::size_t i = 0; i < count; ++i) o[i] = op(a[i], b[i]);
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(out.data());
  state.SetItemsProcessed(state.iterations() * count);
}

template <typename Op>
void Throughput_Ours(benchmark::State& state, Op op) {
  throughputOfOurs(state, op, operands().a, operands().b);
}

template <typename Op>
void Throughput_X87(benchmark::State& state, Op op) {
  throughputOfX87(state, op, operands().ha, operands().hb);
}

template <typename Op>
void InCache_Ours(benchmark::State& state, Op op) {
  throughputOfOurs(state, op, inCacheOperands().a, inCacheOperands().b);
}

template <typename Op>
void InCache_X87(benchmark::State& state, Op op) {
  throughputOfX87(state, op, inCacheOperands().ha, inCacheOperands().hb);
}

// ---- conversions: `op` maps element i of the operands to element i of the output ----

template <typename T, typename Op>
void perElement(benchmark::State& state, Op op) {
  const Operands& d = operands();
  std::vector<T> out(kCount);
  unsigned flags = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < kCount; ++i) out[i] = op(d, i, flags);
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(out.data());
  publish(flags);
  state.SetItemsProcessed(state.iterations() * kCount);
}

template <typename T, typename Op>
void Conversion_Ours(benchmark::State& state, T, Op op) {
  perElement<T>(state, op);
}

template <typename T, typename Op>
void Conversion_X87(benchmark::State& state, T, Op op) {
  perElement<T>(state, [&](const Operands& d, std::size_t i, unsigned&) { return op(d, i); });
}

// FSQRT and FRNDINT directly: std::sqrt would add a test for errno.
long double hardwareSqrt(long double x) {
  __asm__("fsqrt" : "+t"(x));
  return x;
}
long double hardwareRound(long double x) {
  __asm__("frndint" : "+t"(x));
  return x;
}
std::int64_t hardwareToInt64(long double x) {
  std::int64_t v;
  __asm__("fistpll %0" : "=m"(v) : "t"(x) : "st");
  return v;
}

// Our operations as a caller writes them, so that their inline fast paths are inlined
// (a function pointer would call an out-of-line copy).
constexpr auto kAdd = [](Extended x, Extended y, unsigned& f) { return ext::ieee::add(x, y, f); };
constexpr auto kSub = [](Extended x, Extended y, unsigned& f) { return ext::ieee::sub(x, y, f); };
constexpr auto kMul = [](Extended x, Extended y, unsigned& f) { return ext::ieee::mul(x, y, f); };
constexpr auto kDiv = [](Extended x, Extended y, unsigned& f) { return ext::ieee::div(x, y, f); };
// The root of an array's first operand, made positive.
constexpr auto kSqrt = [](Extended x, Extended, unsigned& f) {
  return ext::ieee::sqrt(x.abs(), f);
};
// The x87 doing the same on long double.
constexpr auto kX87Add = [](long double x, long double y) { return x + y; };
constexpr auto kX87Sub = [](long double x, long double y) { return x - y; };
constexpr auto kX87Mul = [](long double x, long double y) { return x * y; };
constexpr auto kX87Div = [](long double x, long double y) { return x / y; };
constexpr auto kX87Sqrt = [](long double x, long double) { return hardwareSqrt(std::fabs(x)); };

using D = const Operands&;
using I = std::size_t;
using F = unsigned&;

}  // namespace

BENCHMARK_CAPTURE(Latency_Ours, add, kAdd);
BENCHMARK_CAPTURE(Latency_X87, add, kX87Add);
BENCHMARK_CAPTURE(Latency_Ours, sub, kSub);
BENCHMARK_CAPTURE(Latency_X87, sub, kX87Sub);
BENCHMARK_CAPTURE(Latency_Ours, mul, kMul);
BENCHMARK_CAPTURE(Latency_X87, mul, kX87Mul);
BENCHMARK_CAPTURE(Latency_Ours, div, kDiv);
BENCHMARK_CAPTURE(Latency_X87, div, kX87Div);
// A chain of square roots alone would settle on one; the sum keeps the operands moving.
BENCHMARK_CAPTURE(Latency_Ours, sqrt_of_sum, [](Extended x, Extended y, unsigned& f) {
  return ext::ieee::sqrt(ext::ieee::add(x, y.abs(), f), f);
});
BENCHMARK_CAPTURE(Latency_X87, sqrt_of_sum,
                  [](long double x, long double y) { return hardwareSqrt(x + std::fabs(y)); });
// The same with a product, the x87's and our fastest operation before the root: a chain
// of roots alone would settle on one.
BENCHMARK_CAPTURE(Latency_Ours, sqrt_of_product, [](Extended x, Extended y, unsigned& f) {
  return ext::ieee::sqrt(ext::ieee::mul(x, y.abs(), f), f);
});
BENCHMARK_CAPTURE(Latency_X87, sqrt_of_product,
                  [](long double x, long double y) { return hardwareSqrt(x * std::fabs(y)); });
// Ours alone: each root's significand with the exponent 3FFF or 4000 after the parity of
// the operand's, so that the roots keep moving without an operation between them (the x87
// has no such step in its registers: its root is its product chain less its product's).
BENCHMARK_CAPTURE(Latency_Ours, sqrt_alone, [](Extended x, Extended y, unsigned& f) {
  auto word = static_cast<std::uint16_t>(0x3FFF + (y.signExp & 1));
  return ext::ieee::sqrt(Extended::fromBits(word, x.significand), f);
});

BENCHMARK_CAPTURE(Throughput_Ours, add, kAdd);
BENCHMARK_CAPTURE(Throughput_X87, add, kX87Add);
BENCHMARK_CAPTURE(Throughput_Ours, sub, kSub);
BENCHMARK_CAPTURE(Throughput_X87, sub, kX87Sub);
BENCHMARK_CAPTURE(Throughput_Ours, mul, kMul);
BENCHMARK_CAPTURE(Throughput_X87, mul, kX87Mul);
BENCHMARK_CAPTURE(Throughput_Ours, div, kDiv);
BENCHMARK_CAPTURE(Throughput_X87, div, kX87Div);
BENCHMARK_CAPTURE(Throughput_Ours, sqrt, kSqrt);
BENCHMARK_CAPTURE(Throughput_X87, sqrt, kX87Sqrt);

BENCHMARK_CAPTURE(InCache_Ours, add, kAdd);
BENCHMARK_CAPTURE(InCache_X87, add, kX87Add);
BENCHMARK_CAPTURE(InCache_Ours, sub, kSub);
BENCHMARK_CAPTURE(InCache_X87, sub, kX87Sub);
BENCHMARK_CAPTURE(InCache_Ours, mul, kMul);
BENCHMARK_CAPTURE(InCache_X87, mul, kX87Mul);
BENCHMARK_CAPTURE(InCache_Ours, div, kDiv);
BENCHMARK_CAPTURE(InCache_X87, div, kX87Div);
BENCHMARK_CAPTURE(InCache_Ours, sqrt, kSqrt);
BENCHMARK_CAPTURE(InCache_X87, sqrt, kX87Sqrt);

BENCHMARK_CAPTURE(Conversion_Ours, roundToIntegral, Extended{},
                  [](D d, I i, F f) { return ext::ieee::roundToIntegral(d.a[i], f); });
BENCHMARK_CAPTURE(Conversion_X87, roundToIntegral, 0.0L,
                  [](D d, I i) { return hardwareRound(d.ha[i]); });
BENCHMARK_CAPTURE(Conversion_Ours, compare, std::uint8_t{}, [](D d, I i, F f) {
  return ext::ieee::compare(d.a[i], d.b[i], f) == ext::Ordering::Less;
});
BENCHMARK_CAPTURE(Conversion_X87, compare, std::uint8_t{},
                  [](D d, I i) { return d.ha[i] < d.hb[i]; });
BENCHMARK_CAPTURE(Conversion_Ours, toDouble, 0.0,
                  [](D d, I i, F f) { return ext::ieee::toDouble(d.a[i], f); });
BENCHMARK_CAPTURE(Conversion_X87, toDouble, 0.0,
                  [](D d, I i) { return static_cast<double>(d.ha[i]); });
BENCHMARK_CAPTURE(Conversion_Ours, toFloat, 0.0f,
                  [](D d, I i, F f) { return ext::ieee::toFloat(d.a[i], f); });
BENCHMARK_CAPTURE(Conversion_X87, toFloat, 0.0f,
                  [](D d, I i) { return static_cast<float>(d.ha[i]); });
BENCHMARK_CAPTURE(Conversion_Ours, toInt64, std::int64_t{},
                  [](D d, I i, F f) { return ext::ieee::toInt64(d.a[i], f); });
BENCHMARK_CAPTURE(Conversion_X87, toInt64, std::int64_t{},
                  [](D d, I i) { return hardwareToInt64(d.ha[i]); });
BENCHMARK_CAPTURE(Conversion_Ours, fromDouble, Extended{},
                  [](D d, I i, F f) { return ext::ieee::fromDouble(d.doubles[i], f); });
BENCHMARK_CAPTURE(Conversion_X87, fromDouble, 0.0L,
                  [](D d, I i) { return static_cast<long double>(d.doubles[i]); });
BENCHMARK_CAPTURE(Conversion_Ours, fromFloat, Extended{},
                  [](D d, I i, F f) { return ext::ieee::fromFloat(d.floats[i], f); });
BENCHMARK_CAPTURE(Conversion_X87, fromFloat, 0.0L,
                  [](D d, I i) { return static_cast<long double>(d.floats[i]); });
BENCHMARK_CAPTURE(Conversion_Ours, fromInt64, Extended{},
                  [](D d, I i, F) { return ext::ieee::fromInt64(d.integers[i]); });
BENCHMARK_CAPTURE(Conversion_X87, fromInt64, 0.0L,
                  [](D d, I i) { return static_cast<long double>(d.integers[i]); });

BENCHMARK_MAIN();
