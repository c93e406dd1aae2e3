// The compute command: primary current, turns and wire diameters.
#pragma once

#include "coresizer/DesignState.h"
#include "coresizer/TransformerWindow.h"

namespace coresizer {

// Works from the design record only. The E-core branch sets its eleven fields
// after computing everything; the toroid branch sets the primary fields first.
// Arithmetic faults leave as exceptions.
void BitBtn2Click(DesignState& state, TransformerWindow& window, char32_t separator);

}  // namespace coresizer
