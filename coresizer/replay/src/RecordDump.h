// The design record as the twin's dump prints it: one "member NAME VALUE" line per
// member, in the record's declaration order.
#pragma once

#include <string>

#include "coresizer/DesignState.h"

namespace coresizer::replay {

// Each line ends in a line feed. A number is printed as printf's "%a" prints the
// stored value (a single widened to double); the verdict as its text.
std::string recordDump(const DesignState& s);

}  // namespace coresizer::replay
