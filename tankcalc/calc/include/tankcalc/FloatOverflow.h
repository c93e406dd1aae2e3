// The failure of a value beyond the Real6 or the extended range. It is the same
// arithmetic fault that an extended overflow raises, so that every failure reaches
// the error display the same way ("Floating point overflow.").
#pragma once

#include "extended/Extended.h"

namespace tankcalc {

[[noreturn]] inline void raiseFloatOverflow() { throw ext::ArithmeticFault(ext::Fault::Overflow); }

}  // namespace tankcalc
