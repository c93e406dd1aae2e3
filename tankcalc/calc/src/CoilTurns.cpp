#include "tankcalc/CoilTurns.h"

#include "tankcalc/Constants.h"

namespace tankcalc {

using namespace constants;

Real6 CoilTurns(Real6 inductance, Real6 length, Real6 diameter) {
  ext::Extended a = widen(length) / widen(diameter);
  a = a + kLengthRatioOffset;
  a = a * widen(inductance);
  const ext::Extended b = widen(diameter) * kMilli;
  const ext::Extended q = a / b;
  return ToReal6(ext::sqrt(q));
}

WindingSearch searchWinding(Real6 inductance, Real6 diameter, Real6 wireDiameter, Real6 pitch) {
  WindingSearch s;
  s.length = kLongestWinding;
  if (widen(pitch) < widen(wireDiameter)) pitch = wireDiameter;
  // Ends at the latest after 3000 steps: the trial length then is negative and the
  // occupied length never is.
  for (;;) {
    s.occupied = ToReal6(widen(s.turns) * widen(pitch));
    if (widen(s.occupied) >= widen(s.length)) return s;
    s.length = ToReal6(widen(s.length) - kLengthStep);
    s.turns = CoilTurns(inductance, s.length, diameter);
    ++s.steps;
  }
}

}  // namespace tankcalc
