#include "tankcalc/ResonantCircuit.h"

#include "tankcalc/Constants.h"

namespace tankcalc {

using namespace constants;

namespace {

// (1 / (2 pi f))^2 for f in kHz, kept in the extended format.
ext::Extended inverseAngularSquared(Real6 frequencyKhz) {
  ext::Extended p = widen(frequencyKhz) * kThousand;
  p = p * kTwo;
  p = p * kPi;
  const ext::Extended r = kOne / p;
  return r * r;
}

}  // namespace

Real6 inductanceMicrohenries(Real6 frequencyKhz, Real6 capacitancePf) {
  const ext::Extended t = inverseAngularSquared(frequencyKhz);
  const ext::Extended q = widen(capacitancePf) * kPico;
  const Real6 henries = ToReal6(t / q);
  return ToReal6(widen(henries) * kMillion);
}

Real6 capacitanceNanofarads(Real6 frequencyKhz, Real6 inductanceUh) {
  const ext::Extended t = inverseAngularSquared(frequencyKhz);
  const ext::Extended q = widen(inductanceUh) * kMicro;
  const Real6 farads = ToReal6(t / q);
  return ToReal6(widen(farads) * kBillion);
}

Real6 resonantFrequencyKhz(Real6 capacitanceNf, Real6 inductanceUh) {
  const ext::Extended t = widen(capacitanceNf) * kNano;
  ext::Extended u = widen(inductanceUh) * t;
  u = u * kMicro;
  u = ext::sqrt(u);
  u = u * kTwoPi;
  const Real6 hertz = ToReal6(kOne / u);
  return ToReal6(widen(hertz) * kMilli);
}

}  // namespace tankcalc
