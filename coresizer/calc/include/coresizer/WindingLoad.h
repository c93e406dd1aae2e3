// The exit operations of the secondary current fields Edit2, Edit4, Edit6 and
// Edit8: the secondary load, the design power and the required core area.
#pragma once

#include "coresizer/DesignState.h"
#include "coresizer/TransformerWindow.h"

namespace coresizer {

// Winding k = 1..4: reads Edit(2k-1) and Edit(2k), runs the E-core pass when
// RadioButton1 is selected and then the toroid pass when RadioButton2 is.
// Conversion failures and arithmetic faults leave as exceptions.
void windingExit(int winding, DesignState& state, TransformerWindow& window, char32_t separator);

inline void Edit2OnExit(DesignState& s, TransformerWindow& w, char32_t sep) {
  windingExit(1, s, w, sep);
}
inline void Edit4OnExit(DesignState& s, TransformerWindow& w, char32_t sep) {
  windingExit(2, s, w, sep);
}
inline void Edit6OnExit(DesignState& s, TransformerWindow& w, char32_t sep) {
  windingExit(3, s, w, sep);
}
inline void Edit8OnExit(DesignState& s, TransformerWindow& w, char32_t sep) {
  windingExit(4, s, w, sep);
}

}  // namespace coresizer
