// The exit operation of Edit10: the chosen core's area and its verdict.
#pragma once

#include "coresizer/DesignState.h"
#include "coresizer/TransformerWindow.h"

namespace coresizer {

// Reads a (Edit9) and b (Edit10), refusing empty and zero sides, writes
// CoreArea to Edit12 and the verdict to Edit13. Failures leave as exceptions.
void Edit10OnExit(DesignState& state, TransformerWindow& window, char32_t separator);

}  // namespace coresizer
