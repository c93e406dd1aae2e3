// TEMPORARY: hardware x87 stand-in so the calc cores can be built and tested
// while the portable integer implementation is written. To be replaced.
#include <cfenv>
#include <cmath>
#include <cstring>

#include "extended/Extended.h"

namespace ext::ieee {
namespace {
long double toLd(Extended x) {
  long double v = 0;
  std::memcpy(&v, &x.significand, 8);
  std::memcpy(reinterpret_cast<char*>(&v) + 8, &x.signExp, 2);
  return v;
}
Extended fromLd(long double v) {
  Extended x;
  std::memcpy(&x.significand, &v, 8);
  std::memcpy(&x.signExp, reinterpret_cast<char*>(&v) + 8, 2);
  return x;
}
unsigned collect() {
  unsigned f = 0;
  if (std::fetestexcept(FE_INVALID)) f |= kInvalid;
  if (std::fetestexcept(FE_DIVBYZERO)) f |= kDivByZero;
  if (std::fetestexcept(FE_OVERFLOW)) f |= kOverflow;
  if (std::fetestexcept(FE_UNDERFLOW)) f |= kUnderflow;
  if (std::fetestexcept(FE_INEXACT)) f |= kInexact;
  return f;
}
template <typename F>
auto run(unsigned& flags, F f) {
  std::feclearexcept(FE_ALL_EXCEPT);
  auto r = f();
  flags |= collect();
  return r;
}
}  // namespace

Extended add(Extended a, Extended b, unsigned& flags) {
  return run(flags, [&] { volatile long double r = toLd(a) + toLd(b); return fromLd(r); });
}
Extended sub(Extended a, Extended b, unsigned& flags) {
  return run(flags, [&] { volatile long double r = toLd(a) - toLd(b); return fromLd(r); });
}
Extended mul(Extended a, Extended b, unsigned& flags) {
  return run(flags, [&] { volatile long double r = toLd(a) * toLd(b); return fromLd(r); });
}
Extended div(Extended a, Extended b, unsigned& flags) {
  return run(flags, [&] { volatile long double r = toLd(a) / toLd(b); return fromLd(r); });
}
Extended sqrt(Extended a, unsigned& flags) {
  return run(flags, [&] { volatile long double r = sqrtl(toLd(a)); return fromLd(r); });
}
Extended roundToIntegral(Extended a, unsigned& flags) {
  return run(flags, [&] { volatile long double r = nearbyintl(toLd(a)); return fromLd(r); });
}
Ordering compare(Extended a, Extended b, unsigned& flags) {
  if (a.isNaN() || b.isNaN()) {
    flags |= kInvalid;
    return Ordering::Unordered;
  }
  long double x = toLd(a), y = toLd(b);
  return x < y ? Ordering::Less : x > y ? Ordering::Greater : Ordering::Equal;
}
Extended fromInt64(std::int64_t v) { return fromLd(static_cast<long double>(v)); }
Extended fromDouble(double v, unsigned& flags) {
  return run(flags, [&] { volatile long double r = v; return fromLd(r); });
}
Extended fromFloat(float v, unsigned& flags) {
  return run(flags, [&] { volatile long double r = v; return fromLd(r); });
}
double toDouble(Extended a, unsigned& flags) {
  return run(flags, [&] { volatile double r = static_cast<double>(toLd(a)); return double(r); });
}
float toFloat(Extended a, unsigned& flags) {
  return run(flags, [&] { volatile float r = static_cast<float>(toLd(a)); return float(r); });
}
std::int64_t toInt64(Extended a, unsigned& flags) {
  return run(flags, [&] { return static_cast<std::int64_t>(llrintl(toLd(a))); });
}

}  // namespace ext::ieee
