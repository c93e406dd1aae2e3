// Turns of a single-layer air coil: N = sqrt(L (l / D + 0.44) / (0.001 D)), with L in
// microhenries and the winding length l and diameter D in millimetres (Form5).
#pragma once

#include "tankcalc/Real6.h"

namespace tankcalc {

// Turns for inductance L, winding length l and coil diameter D; FloatOverflow when
// the result does not fit, an invalid-operation fault when l / D + 0.44 < 0.
Real6 CoilTurns(Real6 inductance, Real6 length, Real6 diameter);

struct WindingSearch {
  Real6 turns;     // the result N
  Real6 length;    // the last trial length l
  Real6 occupied;  // w: the length the turns take at the pitch
  int steps = 0;   // how many trial lengths were evaluated
};

// Searches the 0.1 mm grid from 300 mm down for the first length that the turns
// fill at the pitch. A pitch below the wire diameter means close winding.
WindingSearch searchWinding(Real6 inductance, Real6 diameter, Real6 wireDiameter, Real6 pitch);

}  // namespace tankcalc
