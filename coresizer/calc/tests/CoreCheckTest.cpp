#include <gtest/gtest.h>

#include "TransformerSession.h"

namespace coresizer::testing {
namespace {

constexpr const char* kMessageA = " Введите стоимость за \"а\", которые отличаються от нуля !";
constexpr const char* kMessageB = " Введите стоимость за \"b\", которые отличаються от нуля !";
constexpr const char* kMessageC =
    "Введите стоимости за \"а\" и \"b\" которые отличаються от нуля !";

// The worked core checks are in the replay scenario (WorkedExamplesTest.cpp).

TEST(CoreCheck, EqualAreasRightAfterStartAreSuitable) {
  // RequiredArea is 0 at start; so is any core whose area underflows to 0.
  TransformerSession s;
  s.put(9, "1E-30"), s.put(10, "1E-30");
  EXPECT_EQ(s.exit(10), (Operations{"write Edit12 0", "write Edit13 ПОДХОДЯЩИЙ"}));
  EXPECT_EQ(s.state().CoreArea, 0.0f);
}

struct RefusalRow {
  std::string a;
  std::string b;
  Operations expected;
  float coreA;  // stored afterwards
};

TEST(CoreCheck, EmptyAndZeroSides) {
  const RefusalRow rows[] = {
      {"", "", {std::string("message ") + kMessageA}, 0},
      {"", "4", {std::string("message ") + kMessageA}, 0},
      {"0", "", {std::string("message ") + kMessageC}, 0},
      {"0,0", "bad", {std::string("message ") + kMessageC}, 0},
      {",", "4", {std::string("message ") + kMessageC}, 0},
      {"3", "", {std::string("message ") + kMessageB}, 3},
      {"3", "0", {std::string("message ") + kMessageC}, 3},
      {"   ", "4", {"error '   ' is not a valid floating point value."}, 0},
      {"3", "4.5", {"error '4.5' is not a valid floating point value."}, 3},
      {"4" + std::string(38, '0'), "1", {"error Floating point overflow."}, 0},
      {"1E20", "1E20", {"error Floating point overflow."}, 1e20f},
  };
  for (const RefusalRow& row : rows) {
    SCOPED_TRACE(row.a + " x " + row.b);
    TransformerSession s;
    s.put(9, row.a);
    s.put(10, row.b);
    EXPECT_EQ(s.exit(10), row.expected);
    EXPECT_EQ(s.state().CoreA, row.coreA);
    EXPECT_EQ(s.state().CoreArea, 0.0f);
    EXPECT_EQ(s.state().Verdict, "");
    EXPECT_EQ(s.text(9), row.a);  // an empty side stays empty
    EXPECT_EQ(s.text(10), row.b);
  }
}

TEST(CoreCheck, RefusalKeepsTheEarlierAreaAndVerdict) {
  TransformerSession s;
  s.put(9, "3"), s.put(10, "4"), s.exit(10);
  s.put(9, "5"), s.put(10, "");
  EXPECT_EQ(s.exit(10), (Operations{std::string("message ") + kMessageB}));
  EXPECT_EQ(s.state().CoreA, 5.0f);
  EXPECT_EQ(s.state().CoreArea, 12.0f);
  EXPECT_EQ(s.state().Verdict, "ПОДХОДЯЩИЙ");
  EXPECT_EQ(s.text(12), "12");
}

TEST(CoreCheck, LeavingAgainRecomputesTheSame) {
  TransformerSession s;
  s.put(1, "24"), s.put(2, "5"), s.exit(2);
  s.put(9, "3,5"), s.put(10, "4");
  const Operations first = s.exit(10);
  EXPECT_EQ(s.exit(10), first);
}

}  // namespace
}  // namespace coresizer::testing
