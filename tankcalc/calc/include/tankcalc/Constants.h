// The constants of the formulas, as they enter the arithmetic: whole numbers
// exactly, the others as the extended values nearest to them.
#pragma once

#include "extended/Extended.h"
#include "tankcalc/Real6.h"

namespace tankcalc::constants {

using ext::Extended;

inline constexpr Extended kOne = Extended::fromBits(0x3FFF, 0x8000000000000000ULL);
inline constexpr Extended kTwo = Extended::fromBits(0x4000, 0x8000000000000000ULL);
inline constexpr Extended kThousand = Extended::fromBits(0x4008, 0xFA00000000000000ULL);
inline constexpr Extended kMillion = Extended::fromBits(0x4012, 0xF424000000000000ULL);
inline constexpr Extended kBillion = Extended::fromBits(0x401C, 0xEE6B280000000000ULL);

inline constexpr Extended kPi = Extended::fromBits(0x4000, 0xC90FDAA22168C235ULL);
inline constexpr Extended kTwoPi = Extended::fromBits(0x4001, 0xC90FDAA22168C235ULL);
inline constexpr Extended kPico = Extended::fromBits(0x3FD7, 0x8CBCCC096F5088CCULL);   // 1e-12
inline constexpr Extended kNano = Extended::fromBits(0x3FE1, 0x89705F4136B4A597ULL);   // 1e-9
inline constexpr Extended kMicro = Extended::fromBits(0x3FEB, 0x8637BD05AF6C69B6ULL);  // 1e-6
inline constexpr Extended kMilli = Extended::fromBits(0x3FF5, 0x83126E978D4FDF3BULL);  // 0.001
inline constexpr Extended kLengthRatioOffset =
    Extended::fromBits(0x3FFD, 0xE147AE147AE147AEULL);  // 0.44 of the coil relation
inline constexpr Extended kLengthStep = Extended::fromBits(0x3FFB, 0xCCCCCCCCCCCCCCCDULL);  // 0.1

// Where the winding-length search starts: 300 mm.
inline constexpr Real6 kLongestWinding = Real6::fromBytes({0x89, 0x00, 0x00, 0x00, 0x00, 0x16});

}  // namespace tankcalc::constants
