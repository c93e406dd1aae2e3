#include <gtest/gtest.h>

#include <string>

#include "tankcalc/FormatReal.h"
#include "tankcalc/ParseReal.h"
#include "tankcalc/Real6.h"

namespace tankcalc {
namespace {

// The Real6 value that a field text holds, widened again.
ext::Extended stored(const std::string& text) { return widen(ToReal6(ParseReal(text).value)); }

struct FormatCase {
  std::string value;  // as typed into a field
  int width;
  int decimals;
  std::string expected;
};

std::ostream& operator<<(std::ostream& os, const FormatCase& c) {
  return os << "«" << c.value << "» " << c.width << ":" << c.decimals;
}

class FormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, WritesTheExpectedText) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatReal(stored(c.value), c.width, c.decimals), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    DialogFormat, FormatTest,
    ::testing::Values(
        FormatCase{"0", 5, 5, "0.00000"}, FormatCase{"2.5", 5, 5, "2.50000"},
        FormatCase{"-2.5", 5, 5, "-2.50000"}, FormatCase{"9.999996", 5, 5, "10.00000"},
        FormatCase{"0.000005", 5, 5, "0.00001"}, FormatCase{"0.000004", 5, 5, "0.00000"},
        FormatCase{"99999.999996", 5, 5, "100000.00000"},
        FormatCase{"1e20", 5, 5, "99999999999948619800.00000"},
        FormatCase{"1.3e36", 5, 5, "1300000000000077399000000000000000000.00000"},
        FormatCase{"1.4e36", 5, 5, " 1.4E+0036"}, FormatCase{"-1.4e36", 5, 5, "-1.4E+0036"},
        FormatCase{"1.7014118346e38", 5, 5, " 1.7E+0038"},
        FormatCase{"1.96e37", 5, 5, " 2.0E+0037"}));

INSTANTIATE_TEST_SUITE_P(OtherWidths, FormatTest,
                         ::testing::Values(FormatCase{"2.5", 10, 2, "      2.50"},
                                           FormatCase{"2.5", 300, 1, std::string(252, ' ') + "2.5"},
                                           FormatCase{"0.125", 1, 2, "0.13"},
                                           FormatCase{"1.4e36", 12, 5, " 1.400E+0036"},
                                           FormatCase{"1.5e36", 14, 1, " 1.50000E+0036"},
                                           FormatCase{"-1.5e36", 40, 1,
                                                      "              -1.50000000000055428E+0036"}));

// 2^120 is where the fixed form ends.
TEST(FormatReal, FixedFormEndsAtTwoToThe120) {
  const ext::Extended twoTo120 = ext::Extended::fromBits(0x3FFF + 120, 0x8000000000000000);
  EXPECT_EQ(FormatReal(twoTo120, 5, 5), " 1.3E+0036");
  const ext::Extended below = ext::Extended::fromBits(0x3FFF + 119, 0xFFFFFFFFFF000000);
  const std::string text = FormatReal(below, 5, 5);
  EXPECT_EQ(text.size(), 43u) << text;
  EXPECT_EQ(text.substr(0, 19), "1329227995783706947") << text;
}

}  // namespace
}  // namespace tankcalc
