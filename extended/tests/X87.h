// The operations executed by the x87 itself (x86-64 only), with all exceptions
// masked, 64-bit precision control and rounding to nearest.
#pragma once

#include "Operations.h"

namespace ext::testing {

Outcome evaluateOnX87(Operation op, const Case& c);

}  // namespace ext::testing
