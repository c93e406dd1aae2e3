// The one program-wide record of design quantities. Every number a handler
// computes for another handler lives here; the window fields only show text.
#pragma once

#include <string>

namespace coresizer {

struct DesignState {
  // Secondary windings 1..4: voltage in V, current in A.
  float U21 = 0, U22 = 0, U23 = 0, U24 = 0;
  float I21 = 0, I22 = 0, I23 = 0, I24 = 0;
  float SecondaryPower = 0;    // W, the load of the secondaries
  double CoreFactor = 0;       // E core: margin multiplied; toroid: efficiency divided
  float DesignPower = 0;       // W
  float CoreArea = 0;          // cm², a × b of the chosen core
  float RequiredArea = 0;      // cm²
  float CoreA = 0, CoreB = 0;  // cm
  float I1 = 0;                // A, primary current
  float W1 = 0;                // primary turns
  float D1 = 0;                // mm, primary wire
  float W21 = 0, W22 = 0, W23 = 0, W24 = 0;  // secondary turns
  float D21 = 0, D22 = 0, D23 = 0, D24 = 0;  // mm, secondary wires
  std::string Verdict;

  // Winding k = 1..4 of the numbered groups above.
  float& voltage(int k);
  float& current(int k);
  float& turns(int k);
  float& diameter(int k);
};

}  // namespace coresizer
