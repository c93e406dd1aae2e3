#include <gtest/gtest.h>

#include <string>

#include "tankcalc/ParseReal.h"

namespace tankcalc {
namespace {

ext::Extended whole(std::int64_t v) { return ext::fromInt64(v); }
ext::Extended bits(std::uint16_t signExp, std::uint64_t significand) {
  return ext::Extended::fromBits(signExp, significand);
}

struct ParseCase {
  std::string text;
  ext::Extended value;
  std::size_t position;
};

std::ostream& operator<<(std::ostream& os, const ParseCase& c) {
  return os << "«" << c.text << "»";
}

class ParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, GivesValueAndErrorPosition) {
  const ParseCase& c = GetParam();
  const ParsedReal r = ParseReal(c.text);
  EXPECT_EQ(r.errorPosition, c.position);
  EXPECT_TRUE(r.value == c.value) << std::hex << r.value.signExp << ":" << r.value.significand;
}

INSTANTIATE_TEST_SUITE_P(
    Accepted, ParseTest,
    ::testing::Values(ParseCase{" 12", whole(12), 0}, ParseCase{"+5", whole(5), 0},
                      ParseCase{"-5", whole(-5), 0}, ParseCase{"1.5e2", whole(150), 0},
                      ParseCase{".5", bits(0x3FFE, 0x8000000000000000), 0},
                      ParseCase{"5.e3", whole(5000), 0}, ParseCase{"E5", whole(0), 0},
                      ParseCase{".e1", whole(0), 0}, ParseCase{"-e5", whole(0), 0},
                      ParseCase{"12.5E-1", bits(0x3FFF, 0xA000000000000000), 0},
                      ParseCase{"0.1", bits(0x3FFB, 0xCCCCCCCCCCCCCCCD), 0},
                      ParseCase{"1e-12", bits(0x3FD7, 0x8CBCCC096F5088CC), 0},
                      ParseCase{"9999999999999999999", bits(0x403E, 0x8AC7230489E7FFFF), 0},
                      ParseCase{std::string("1e").append(30000, '0') + "5", whole(100000), 0},
                      ParseCase{std::string("0.").append(6000, '0') + "1", whole(0), 0},
                      ParseCase{"1e-5120", whole(0), 0},
                      ParseCase{"1e-99999999999999999999999", whole(0), 0}));

INSTANTIATE_TEST_SUITE_P(
    Rejected, ParseTest,
    ::testing::Values(ParseCase{"", whole(0), 1}, ParseCase{"   ", whole(0), 4},
                      ParseCase{"-", whole(0), 2}, ParseCase{" +", whole(0), 3},
                      ParseCase{"12 ", whole(12), 3}, ParseCase{"1,5", whole(1), 2},
                      ParseCase{"1.5.2", whole(15), 4}, ParseCase{"12abc", whole(12), 3},
                      ParseCase{"5.", whole(5), 3}, ParseCase{".", whole(0), 2},
                      ParseCase{"1e", whole(1), 3}, ParseCase{"1e+", whole(1), 4},
                      ParseCase{"1ex", whole(1), 3}, ParseCase{"1e5x", whole(1), 4},
                      ParseCase{"-12.5x", whole(125), 6}, ParseCase{"1e5 ", whole(1), 4},
                      ParseCase{"\t1", whole(0), 1}, ParseCase{"1\t", whole(1), 2},
                      ParseCase{std::string("1\0", 2), whole(1), 2},
                      // Non-ASCII characters count as one invalid character each.
                      ParseCase{"ё1", whole(0), 1}, ParseCase{"12ё", whole(12), 3},
                      ParseCase{"1.25мм", whole(125), 5}, ParseCase{"1\xFF", whole(1), 2}));

TEST(ParseReal, NumbersBeyondTheExtendedFormatOverflow) {
  const std::string texts[] = {"1e5120",
                               "0e5120",
                               "1e5119",
                               "1e99999999999999999999",
                               std::string(5000, '9'),
                               std::string(32767, '9'),
                               std::string("1").append(5000, '0') + "x"};
  for (const auto& text : texts) {
    try {
      ParseReal(text);
      ADD_FAILURE() << text.substr(0, 40);
    } catch (const ext::ArithmeticFault& f) {
      EXPECT_EQ(f.fault(), ext::Fault::Overflow) << text.substr(0, 40);
    }
  }
}

TEST(ParseReal, TinyNumbersQuietlyBecomeTinyOrZero) {
  EXPECT_EQ(ParseReal("1e-5119").errorPosition, 0u);
  EXPECT_EQ(ParseReal("1e-4940").errorPosition, 0u);
  const ParsedReal r = ParseReal("1e-4935");  // an extended denormal
  EXPECT_EQ(r.errorPosition, 0u);
  EXPECT_EQ(r.value.biasedExponent(), 0);
  EXPECT_NE(r.value.significand, 0u);
}

TEST(ParseReal, LongTextsFailAtTheirFirstBadCharacter) {
  EXPECT_EQ(ParseReal(std::string("1").append(32766, ' ')).errorPosition, 2u);
  EXPECT_EQ(ParseReal(std::string(32766, ' ') + "x").errorPosition, 32767u);
  EXPECT_EQ(ParseReal(std::string(32767, ' ')).errorPosition, 32768u);
}

}  // namespace
}  // namespace tankcalc
