// The faulting layer: which operations fail, with which fault, and which do not.
#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include "extended/Extended.h"

namespace ext {
namespace {

const Extended kOne = fromInt64(1);
const Extended kTwo = fromInt64(2);
const Extended kZero = fromInt64(0);
const Extended kMax = Extended::fromBits(0x7FFE, ~0ULL);
const Extended kTiny = Extended::fromBits(0x0000, 1);  // the smallest denormal
const Extended kInfinity = Extended::fromBits(0x7FFF, 0x8000000000000000ULL);
const Extended kQuietNaN = Extended::fromBits(0x7FFF, 0xC000000000000000ULL);
const Extended kSignalingExtended = Extended::fromBits(0x7FFF, 0xA000000000000000ULL);
// 2^128 - 2^103 rounds to 2^128 in single precision; one extended ulp less does not.
const Extended kSingleOverflowEdge = Extended::fromBits(0x3FFF + 127, 0xFFFFFF8000000000ULL);
const Extended kBelowSingleEdge = Extended::fromBits(0x3FFF + 127, 0xFFFFFF7FFFFFFFFFULL);
// 2^1024 - 2^970, the same edge for doubles.
const Extended kDoubleOverflowEdge = Extended::fromBits(0x3FFF + 1023, 0xFFFFFFFFFFFFFC00ULL);
const Extended kBelowDoubleEdge = Extended::fromBits(0x3FFF + 1023, 0xFFFFFFFFFFFFFBFFULL);

struct FaultCase {
  const char* name;
  std::function<void()> operation;
  Fault fault;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class FaultingOperation : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultingOperation, ThrowsItsFault) {
  try {
    GetParam().operation();
    FAIL() << "no fault";
  } catch (const ArithmeticFault& f) {
    EXPECT_EQ(f.fault(), GetParam().fault);
  }
}

const double kSignalingNaN = std::numeric_limits<double>::signaling_NaN();

INSTANTIATE_TEST_SUITE_P(
    Cases, FaultingOperation,
    ::testing::Values(
        FaultCase{"SqrtOfMinusOne", [] { sqrt(-kOne); }, Fault::Invalid},
        FaultCase{"OneDividedByZero", [] { (void)(kOne / kZero); }, Fault::DivideByZero},
        FaultCase{"MinusOneByMinusZero", [] { (void)(-kOne / -kZero); }, Fault::DivideByZero},
        FaultCase{"ZeroDividedByZero", [] { (void)(kZero / kZero); }, Fault::Invalid},
        FaultCase{"MaxTimesTwo", [] { (void)(kMax * kTwo); }, Fault::Overflow},
        FaultCase{"MaxPlusMax", [] { (void)(kMax + kMax); }, Fault::Overflow},
        FaultCase{"InfinityMinusInfinity", [] { (void)(kInfinity - kInfinity); }, Fault::Invalid},
        FaultCase{"ZeroTimesInfinity", [] { (void)(kZero * kInfinity); }, Fault::Invalid},
        FaultCase{"NaNCompared", [] { (void)(kQuietNaN < kOne); }, Fault::Invalid},
        FaultCase{"NaNEqual", [] { (void)(kQuietNaN == kQuietNaN); }, Fault::Invalid},
        FaultCase{"SignalingNaNLoaded", [] { fromDouble(kSignalingNaN); }, Fault::Invalid},
        FaultCase{"SingleOverflowEdge", [] { toFloat(kSingleOverflowEdge); }, Fault::Overflow},
        FaultCase{"DoubleOverflowEdge", [] { toDouble(kDoubleOverflowEdge); }, Fault::Overflow},
        FaultCase{"RoundingSignalingNaN", [] { roundToIntegral(kSignalingExtended); },
                  Fault::Invalid}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST(NonFaultingOperation, UnderflowAndDenormalsAreNoFaults) {
  EXPECT_TRUE((kTiny * kTiny).isZero());
  EXPECT_TRUE(sameBits(kTiny + kTiny, Extended::fromBits(0x0000, 2)));
  EXPECT_TRUE(sameBits(kTiny / kTwo, kZero));  // the tie goes to the even zero
  EXPECT_TRUE(toFloat(fromInt64(1) / fromInt64(3) * kTiny) == 0.0f);
}

TEST(NonFaultingOperation, JustBelowTheNarrowingEdges) {
  EXPECT_EQ(toFloat(kBelowSingleEdge), FLT_MAX);
  EXPECT_EQ(toDouble(kBelowDoubleEdge), DBL_MAX);
}

TEST(NonFaultingOperation, SignedZerosCompareEqual) {
  EXPECT_TRUE(kZero == -kZero);
  EXPECT_FALSE(kZero < -kZero);
  EXPECT_TRUE(-kOne < kZero);
  EXPECT_TRUE(kTwo >= kOne);
  EXPECT_TRUE(kOne != kTwo);
}

struct FlagsCase {
  unsigned flags;
  Fault fault;
};
void PrintTo(const FlagsCase& c, std::ostream* os) { *os << "flags " << c.flags; }

class ReportedFault : public ::testing::TestWithParam<FlagsCase> {};

// Invalid comes first, then division by zero, then overflow.
TEST_P(ReportedFault, FollowsTheX87Priority) {
  try {
    raiseFaults(GetParam().flags);
    FAIL() << "no fault";
  } catch (const ArithmeticFault& f) {
    EXPECT_EQ(f.fault(), GetParam().fault);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Flags, ReportedFault,
    ::testing::Values(FlagsCase{kInvalid | kDivByZero | kOverflow, Fault::Invalid},
                      FlagsCase{kDivByZero | kOverflow | kInexact, Fault::DivideByZero},
                      FlagsCase{kOverflow | kInexact, Fault::Overflow}));

TEST(NonFaultingOperation, QuietNaNRoundsWithoutFault) {
  EXPECT_TRUE(roundToIntegral(kQuietNaN).isNaN());
}

TEST(ReportedFault, IgnoresTheOtherFlags) {
  EXPECT_NO_THROW(raiseFaults(kDenormal | kUnderflow | kInexact));
}

}  // namespace
}  // namespace ext
