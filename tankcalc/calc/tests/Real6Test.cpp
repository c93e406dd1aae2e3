#include <gtest/gtest.h>

#include "tankcalc/Real6.h"

namespace tankcalc {
namespace {

using Bytes = std::array<std::uint8_t, 6>;

ext::Extended bits(std::uint16_t signExp, std::uint64_t significand) {
  return ext::Extended::fromBits(signExp, significand);
}
constexpr std::uint16_t kOneExp = 0x3FFF;  // biased exponent of [1, 2)

struct NarrowCase {
  const char* name;
  ext::Extended input;
  Bytes expected;
};

class NarrowTest : public ::testing::TestWithParam<NarrowCase> {};

TEST_P(NarrowTest, GivesTheExpectedBytes) {
  EXPECT_EQ(ToReal6(GetParam().input).bytes, GetParam().expected) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, NarrowTest,
    ::testing::Values(
        NarrowCase{"one", bits(kOneExp, 0x8000000000000000), {0x81, 0, 0, 0, 0, 0}},
        NarrowCase{
            "three hundred", bits(kOneExp + 8, 0x9600000000000000), {0x89, 0, 0, 0, 0, 0x16}},
        NarrowCase{"minus 2.5",
                   bits(0x8000 | (kOneExp + 1), 0xA000000000000000),
                   {0x82, 0, 0, 0, 0, 0xA0}},
        NarrowCase{"plus zero", bits(0, 0), {0, 0, 0, 0, 0, 0}},
        NarrowCase{"minus zero", bits(0x8000, 0), {0, 0, 0, 0, 0, 0}},
        NarrowCase{"extended denormal", bits(0, 0x4000000000000000), {0, 0, 0, 0, 0, 0}},
        NarrowCase{"smallest: 2^-128", bits(kOneExp - 128, 0x8000000000000000), {1, 0, 0, 0, 0, 0}},
        NarrowCase{"2^-128 - 2^-169 rounds up to the smallest",
                   bits(kOneExp - 129, 0xFFFFFFFFFF800000),
                   {1, 0, 0, 0, 0, 0}},
        NarrowCase{"just below 2^-128 - 2^-169 becomes zero",
                   bits(kOneExp - 129, 0xFFFFFFFFFF7FFFFF),
                   {0, 0, 0, 0, 0, 0}},
        NarrowCase{
            "2^-129 becomes zero", bits(kOneExp - 129, 0x8000000000000000), {0, 0, 0, 0, 0, 0}},
        NarrowCase{"largest: (2^40 - 1) 2^87",
                   bits(kOneExp + 126, 0xFFFFFFFFFF000000),
                   {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
        NarrowCase{"just below 2^127 - 2^86 rounds down to the largest",
                   bits(kOneExp + 126, 0xFFFFFFFFFF7FFFFF),
                   {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
        NarrowCase{"halfway rounds away from zero",
                   bits(kOneExp, 0x8000000000800000),
                   {0x81, 1, 0, 0, 0, 0}},
        NarrowCase{"negative halfway rounds away from zero",
                   bits(0x8000 | kOneExp, 0x8000000000800000),
                   {0x81, 1, 0, 0, 0, 0x80}},
        NarrowCase{"halfway above an odd fraction",
                   bits(kOneExp, 0x8000000001800000),
                   {0x81, 2, 0, 0, 0, 0}},
        NarrowCase{"just below halfway rounds down",
                   bits(kOneExp, 0x80000000007FFFFF),
                   {0x81, 0, 0, 0, 0, 0}},
        NarrowCase{
            "carry into the exponent", bits(kOneExp, 0xFFFFFFFFFF800000), {0x82, 0, 0, 0, 0, 0}},
        NarrowCase{"every fraction byte in its place",
                   bits(kOneExp, 0xAAAAAAAAAA000000),
                   {0x81, 0xAA, 0xAA, 0xAA, 0xAA, 0x2A}}));

TEST(ToReal6, FailsWithOverflowAtAndBeyondTheRange) {
  const ext::Extended failing[] = {
      bits(kOneExp + 126, 0xFFFFFFFFFF800000),  // 2^127 - 2^86
      bits(0x8000 | (kOneExp + 126), 0xFFFFFFFFFF800000),
      bits(kOneExp + 127, 0x8000000000000000),  // 2^127
      bits(0x7FFE, 0xFFFFFFFFFFFFFFFF),         // largest extended
      bits(0x7FFF, 0x8000000000000000),         // infinity
      bits(0xFFFF, 0x8000000000000000),         // minus infinity
      bits(0x7FFF, 0xC000000000000000),         // NaN
  };
  for (const auto& x : failing) {
    try {
      ToReal6(x);
      ADD_FAILURE() << std::hex << x.signExp << ":" << x.significand;
    } catch (const ext::ArithmeticFault& f) {
      EXPECT_EQ(f.fault(), ext::Fault::Overflow);
    }
  }
}

TEST(Real6, WideningIsExactAndNarrowsBackUnchanged) {
  const Bytes samples[] = {{0x81, 0, 0, 0, 0, 0},
                           {0x89, 0, 0, 0, 0, 0x16},
                           {1, 0, 0, 0, 0, 0},
                           {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
                           {0x7B, 0x12, 0x34, 0x56, 0x78, 0x9A}};
  for (const Bytes& b : samples) {
    const Real6 r = Real6::fromBytes(b);
    EXPECT_EQ(ToReal6(widen(r)), r);
  }
  EXPECT_TRUE(sameBits(widen(Real6::fromBytes({0x89, 0, 0, 0, 0, 0x16})), ext::fromInt64(300)));
  EXPECT_TRUE(sameBits(widen(Real6::fromBytes({0x82, 0, 0, 0, 0, 0xA0})),
                       bits(0x8000 | (kOneExp + 1), 0xA000000000000000)));
}

TEST(Real6, AZeroExponentIsZeroWhateverTheOtherBytesHold) {
  const Real6 r = Real6::fromBytes({0, 0xFF, 0x12, 0x34, 0x56, 0xFF});
  EXPECT_TRUE(r.isZero());
  EXPECT_TRUE(widen(r).isZero());
  EXPECT_FALSE(widen(r).negative());
}

}  // namespace
}  // namespace tankcalc
