// Each extended operation of ours against the x87 doing the same through long double,
// on the same operands. "Chain" runs feed each result into the next operation
// (latency); the others run independent operations over an array (throughput).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "extended/Extended.h"

namespace {

using ext::Extended;

constexpr std::size_t kCount = 1024;

std::uint64_t nextRandom(std::uint64_t& state) {
  state += 0x9E3779B97F4A7C15ULL;
  std::uint64_t z = state;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

long double toHardware(Extended x) {
  long double v = 0;
  std::memcpy(&v, &x.significand, 8);
  std::memcpy(reinterpret_cast<char*>(&v) + 8, &x.signExp, 2);
  return v;
}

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
        std::uint64_t r = nextRandom(state);
        std::uint16_t sign = positive || (r & 1) == 0 ? 0 : 0x8000;
        int exponent = 0x3FFF - static_cast<int>((r >> 1) % (2 * spread + 1)) + spread;
        return Extended::fromBits(sign | static_cast<std::uint16_t>(exponent),
                                  nextRandom(state) | 0x8000000000000000ULL);
      };
      Extended x = make(i % 2 == 0 ? 0 : 20, false);
      Extended y = make(0, false);
      if (i % 2 == 1) y = ext::ieee::div(ext::fromInt64(1), b[i - 1], flags);
      a.push_back(x);
      b.push_back(y);
      ha.push_back(toHardware(x));
      hb.push_back(toHardware(y));
      doubles.push_back(static_cast<double>(nextRandom(state) >> 11) * 0x1p-40);
      floats.push_back(static_cast<float>(nextRandom(state) >> 40) * 0x1p-12f);
      integers.push_back(static_cast<std::int64_t>(nextRandom(state)) >> (i % 60));
    }
    benchmark::DoNotOptimize(flags);
  }
};

const Operands& operands() {
  static const Operands data;
  return data;
}

// ---- latency: each result is the next operand ----

template <typename Op>
void oursChain(benchmark::State& state, Op op) {
  const Operands& d = operands();
  Extended x = d.a[0];
  unsigned flags = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < kCount; ++i) x = op(x, d.b[i], flags);
  }
  benchmark::DoNotOptimize(x);
  benchmark::DoNotOptimize(flags);
  state.SetItemsProcessed(state.iterations() * kCount);
}

template <typename Op>
void hardwareChain(benchmark::State& state, Op op) {
  const Operands& d = operands();
  long double x = d.ha[0];
  for (auto _ : state) {
    for (std::size_t i = 0; i < kCount; ++i) {
      long double y = d.hb[i];
      benchmark::DoNotOptimize(y);  // the operand comes from memory, as ours
      x = op(x, y);
    }
  }
  benchmark::DoNotOptimize(x);
  state.SetItemsProcessed(state.iterations() * kCount);
}

void BM_AddChain_Ours(benchmark::State& s) { oursChain(s, ext::ieee::add); }
void BM_AddChain_X87(benchmark::State& s) {
  hardwareChain(s, [](long double x, long double y) { return x + y; });
}
void BM_SubChain_Ours(benchmark::State& s) { oursChain(s, ext::ieee::sub); }
void BM_SubChain_X87(benchmark::State& s) {
  hardwareChain(s, [](long double x, long double y) { return x - y; });
}
void BM_MulChain_Ours(benchmark::State& s) { oursChain(s, ext::ieee::mul); }
void BM_MulChain_X87(benchmark::State& s) {
  hardwareChain(s, [](long double x, long double y) { return x * y; });
}
void BM_DivChain_Ours(benchmark::State& s) { oursChain(s, ext::ieee::div); }
void BM_DivChain_X87(benchmark::State& s) {
  hardwareChain(s, [](long double x, long double y) { return x / y; });
}
void BM_SqrtChain_Ours(benchmark::State& s) {
  oursChain(s, [](Extended x, Extended y, unsigned& f) {
    return ext::ieee::sqrt(ext::ieee::add(x, y.abs(), f), f);
  });
}
void BM_SqrtChain_X87(benchmark::State& s) {
  hardwareChain(s, [](long double x, long double y) { return std::sqrt(x + std::fabs(y)); });
}

// ---- throughput: independent operations over the arrays ----

template <typename Op>
void oursArray(benchmark::State& state, Op op) {
  const Operands& d = operands();
  std::vector<Extended> out(kCount);
  unsigned flags = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < kCount; ++i) out[i] = op(d.a[i], d.b[i], flags);
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(out.data());
  benchmark::DoNotOptimize(flags);
  state.SetItemsProcessed(state.iterations() * kCount);
}

template <typename Op>
void hardwareArray(benchmark::State& state, Op op) {
  const Operands& d = operands();
  std::vector<long double> out(kCount);
  for (auto _ : state) {
    for (std::size_t i = 0; i < kCount; ++i) out[i] = op(d.ha[i], d.hb[i]);
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(out.data());
  state.SetItemsProcessed(state.iterations() * kCount);
}

// Runs `op` on element i of the operands, writing element i of an output array.
template <typename T, typename Op>
void perElement(benchmark::State& state, Op op) {
  std::vector<T> out(kCount);
  unsigned flags = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < kCount; ++i) out[i] = op(i, flags);
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(out.data());
  benchmark::DoNotOptimize(flags);
  state.SetItemsProcessed(state.iterations() * kCount);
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

void BM_Add_Ours(benchmark::State& s) { oursArray(s, ext::ieee::add); }
void BM_Add_X87(benchmark::State& s) {
  hardwareArray(s, [](long double x, long double y) { return x + y; });
}
void BM_Sub_Ours(benchmark::State& s) { oursArray(s, ext::ieee::sub); }
void BM_Sub_X87(benchmark::State& s) {
  hardwareArray(s, [](long double x, long double y) { return x - y; });
}
void BM_Mul_Ours(benchmark::State& s) { oursArray(s, ext::ieee::mul); }
void BM_Mul_X87(benchmark::State& s) {
  hardwareArray(s, [](long double x, long double y) { return x * y; });
}
void BM_Div_Ours(benchmark::State& s) { oursArray(s, ext::ieee::div); }
void BM_Div_X87(benchmark::State& s) {
  hardwareArray(s, [](long double x, long double y) { return x / y; });
}
void BM_Sqrt_Ours(benchmark::State& s) {
  oursArray(s, [](Extended x, Extended, unsigned& f) { return ext::ieee::sqrt(x.abs(), f); });
}
void BM_Sqrt_X87(benchmark::State& s) {
  hardwareArray(s, [](long double x, long double) { return std::sqrt(std::fabs(x)); });
}
void BM_RoundToIntegral_Ours(benchmark::State& s) {
  const Operands& d = operands();
  perElement<Extended>(
      s, [&](std::size_t i, unsigned& f) { return ext::ieee::roundToIntegral(d.a[i], f); });
}
void BM_RoundToIntegral_X87(benchmark::State& s) {
  const Operands& d = operands();
  perElement<long double>(s, [&](std::size_t i, unsigned&) { return hardwareRound(d.ha[i]); });
}
void BM_Compare_Ours(benchmark::State& s) {
  const Operands& d = operands();
  perElement<unsigned char>(s, [&](std::size_t i, unsigned& f) {
    return ext::ieee::compare(d.a[i], d.b[i], f) == ext::Ordering::Less;
  });
}
void BM_Compare_X87(benchmark::State& s) {
  const Operands& d = operands();
  perElement<unsigned char>(s, [&](std::size_t i, unsigned&) { return d.ha[i] < d.hb[i]; });
}
void BM_ToDouble_Ours(benchmark::State& s) {
  const Operands& d = operands();
  perElement<double>(s, [&](std::size_t i, unsigned& f) { return ext::ieee::toDouble(d.a[i], f); });
}
void BM_ToDouble_X87(benchmark::State& s) {
  const Operands& d = operands();
  perElement<double>(s, [&](std::size_t i, unsigned&) { return static_cast<double>(d.ha[i]); });
}
void BM_ToFloat_Ours(benchmark::State& s) {
  const Operands& d = operands();
  perElement<float>(s, [&](std::size_t i, unsigned& f) { return ext::ieee::toFloat(d.a[i], f); });
}
void BM_ToFloat_X87(benchmark::State& s) {
  const Operands& d = operands();
  perElement<float>(s, [&](std::size_t i, unsigned&) { return static_cast<float>(d.ha[i]); });
}
void BM_ToInt64_Ours(benchmark::State& s) {
  const Operands& d = operands();
  perElement<std::int64_t>(
      s, [&](std::size_t i, unsigned& f) { return ext::ieee::toInt64(d.a[i], f); });
}
void BM_ToInt64_X87(benchmark::State& s) {
  const Operands& d = operands();
  perElement<std::int64_t>(s, [&](std::size_t i, unsigned&) { return hardwareToInt64(d.ha[i]); });
}
void BM_FromDouble_Ours(benchmark::State& s) {
  const Operands& d = operands();
  perElement<Extended>(
      s, [&](std::size_t i, unsigned& f) { return ext::ieee::fromDouble(d.doubles[i], f); });
}
void BM_FromDouble_X87(benchmark::State& s) {
  const Operands& d = operands();
  perElement<long double>(s, [&](std::size_t i, unsigned&) { return d.doubles[i]; });
}
void BM_FromFloat_Ours(benchmark::State& s) {
  const Operands& d = operands();
  perElement<Extended>(
      s, [&](std::size_t i, unsigned& f) { return ext::ieee::fromFloat(d.floats[i], f); });
}
void BM_FromFloat_X87(benchmark::State& s) {
  const Operands& d = operands();
  perElement<long double>(s, [&](std::size_t i, unsigned&) { return d.floats[i]; });
}
void BM_FromInt64_Ours(benchmark::State& s) {
  const Operands& d = operands();
  perElement<Extended>(
      s, [&](std::size_t i, unsigned&) { return ext::ieee::fromInt64(d.integers[i]); });
}
void BM_FromInt64_X87(benchmark::State& s) {
  const Operands& d = operands();
  perElement<long double>(
      s, [&](std::size_t i, unsigned&) { return static_cast<long double>(d.integers[i]); });
}

}  // namespace

BENCHMARK(BM_AddChain_Ours);
BENCHMARK(BM_AddChain_X87);
BENCHMARK(BM_SubChain_Ours);
BENCHMARK(BM_SubChain_X87);
BENCHMARK(BM_MulChain_Ours);
BENCHMARK(BM_MulChain_X87);
BENCHMARK(BM_DivChain_Ours);
BENCHMARK(BM_DivChain_X87);
BENCHMARK(BM_SqrtChain_Ours);
BENCHMARK(BM_SqrtChain_X87);
BENCHMARK(BM_Add_Ours);
BENCHMARK(BM_Add_X87);
BENCHMARK(BM_Sub_Ours);
BENCHMARK(BM_Sub_X87);
BENCHMARK(BM_Mul_Ours);
BENCHMARK(BM_Mul_X87);
BENCHMARK(BM_Div_Ours);
BENCHMARK(BM_Div_X87);
BENCHMARK(BM_Sqrt_Ours);
BENCHMARK(BM_Sqrt_X87);
BENCHMARK(BM_RoundToIntegral_Ours);
BENCHMARK(BM_RoundToIntegral_X87);
BENCHMARK(BM_Compare_Ours);
BENCHMARK(BM_Compare_X87);
BENCHMARK(BM_ToDouble_Ours);
BENCHMARK(BM_ToDouble_X87);
BENCHMARK(BM_ToFloat_Ours);
BENCHMARK(BM_ToFloat_X87);
BENCHMARK(BM_ToInt64_Ours);
BENCHMARK(BM_ToInt64_X87);
BENCHMARK(BM_FromDouble_Ours);
BENCHMARK(BM_FromDouble_X87);
BENCHMARK(BM_FromFloat_Ours);
BENCHMARK(BM_FromFloat_X87);
BENCHMARK(BM_FromInt64_Ours);
BENCHMARK(BM_FromInt64_X87);

BENCHMARK_MAIN();
