#include <gtest/gtest.h>

#include <string>

#include "tankcalc/ResultCaption.h"

namespace tankcalc {
namespace {

struct CaptionCase {
  std::string prefix;
  std::string number;
  std::string suffix;
  std::string expected;
};

class CaptionTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(CaptionTest, JoinsAndCutsAtSeventyCharacters) {
  const CaptionCase& c = GetParam();
  EXPECT_EQ(ResultCaption(c.prefix, c.number, c.suffix), c.expected);
}

const std::string k35(35, '7');
const std::string k36(36, '7');
const std::string k43(43, '7');

INSTANTIATE_TEST_SUITE_P(
    Cuts, CaptionTest,
    ::testing::Values(
        CaptionCase{"Значение индуктивности: ", k35, " микрогенри",
                    "Значение индуктивности: " + k35 + " микрогенри"},
        CaptionCase{"Значение индуктивности: ", k36, " микрогенри",
                    "Значение индуктивности: " + k36 + " микрогенр"},
        CaptionCase{"Значение индуктивности: ", k43, " микрогенри",
                    "Значение индуктивности: " + k43 + " ми"},
        CaptionCase{"Значение емкости: ", k43, " нанофарад",
                    "Значение емкости: " + k43 + " нанофара"},
        CaptionCase{"Значение частоты: ", k43, " килогерц",
                    "Значение частоты: " + k43 + " килогерц"},
        CaptionCase{"Количество витков катушки: ", k43, "", "Количество витков катушки: " + k43},
        // A number text is held in at most 70 characters before it is joined.
        CaptionCase{"", std::string(80, '1'), "ж", std::string(70, '1')},
        CaptionCase{"", std::string("ё").append(79, '1'), "", std::string("ё").append(69, '1')}));

TEST(CharacterCount, CountsCharactersNotBytes) {
  EXPECT_EQ(characterCount("Значение"), 8u);
  EXPECT_EQ(characterCount("a ё"), 3u);
  EXPECT_EQ(firstCharacters("Значение", 3), "Зна");
  EXPECT_EQ(firstCharacters("ab", 5), "ab");
}

}  // namespace
}  // namespace tankcalc
