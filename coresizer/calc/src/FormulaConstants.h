// Constants of the formulas, each in the precision its formula holds it.
#pragma once

#include "extended/Extended.h"

namespace coresizer::constants {

// The extended values nearest to 0.7, 0.8 and 1.1.
inline constexpr ext::Extended kPoint7 = ext::Extended::fromBits(0x3FFE, 0xB333333333333333);
inline constexpr ext::Extended kPoint8 = ext::Extended::fromBits(0x3FFE, 0xCCCCCCCCCCCCCCCD);
inline constexpr ext::Extended kOnePoint1 = ext::Extended::fromBits(0x3FFF, 0x8CCCCCCCCCCCCCCD);

// 1.25, exact in every format.
inline ext::Extended onePoint25() { return ext::fromFloat(1.25f); }
// Whole numbers (220 V, the turns constants) are exact singles.
inline ext::Extended whole(int n) { return ext::fromInt64(n); }

}  // namespace coresizer::constants
