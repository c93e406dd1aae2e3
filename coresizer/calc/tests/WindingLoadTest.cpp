#include <gtest/gtest.h>

#include "TransformerSession.h"

namespace coresizer::testing {
namespace {

constexpr const char* kZero1 = "Введите стоимости за U21 и I21 которые отличаються от нуля !";
constexpr const char* kWarnE = "Вычисление не будеть точно !";
constexpr const char* kWarnToroid = "Вычисление не будеть точно";

struct WorkedRow {
  int exitField;
  float secondaryPower;
  double coreFactor;
  float designPower;
  float requiredArea;
  const char* edit18;
  const char* edit11;
};

// The E-core worked example. Leaving a field again counts the stored windings
// once each: the load stays 33 W.
TEST(WindingLoad, WorkedExampleOnAnECoreCountsEveryWindingOnce) {
  TransformerSession s;
  s.put(1, "12");
  s.put(2, "2");
  s.put(3, "6");
  s.put(4, "1,5");
  const WorkedRow rows[] = {
      {2, 24, 1.25, 30, 6.8465319f, "30", "6,85"},
      {4, 33, 1.25, 41.25f, 8.0282707f, "41,25", "8,03"},
      {4, 33, 1.25, 41.25f, 8.0282707f, "41,25", "8,03"},  // left again, nothing changed
      {2, 33, 1.25, 41.25f, 8.0282707f, "41,25", "8,03"},  // Edit2 left again
  };
  for (const WorkedRow& row : rows) {
    SCOPED_TRACE(row.exitField);
    EXPECT_EQ(s.exit(row.exitField), (Operations{std::string("write Edit18 ") + row.edit18,
                                                 std::string("write Edit11 ") + row.edit11}));
    EXPECT_EQ(s.state().SecondaryPower, row.secondaryPower);
    EXPECT_EQ(s.state().CoreFactor, row.coreFactor);
    EXPECT_EQ(s.state().DesignPower, row.designPower);
    EXPECT_EQ(s.state().RequiredArea, row.requiredArea);
  }
}

// The first exit from Edit2 on either core is in the replay scenario
// (WorkedExamplesTest.cpp).

struct BandRow {
  int core;
  const char* load;  // entered as 1 V × load A
  double coreFactor;
  bool warning;
};

// Each band bound against the next single above it.
TEST(WindingLoad, FactorBandsAndTheirClosures) {
  const BandRow rows[] = {
      {1, "99,99999", 1.25, false},  {1, "100", 1.15, false},       {1, "400", 1.15, false},
      {1, "400,00003", 1.0, true},   {2, "3", 0.7, false},          {2, "3,0000002", 0.77, false},
      {2, "5", 0.77, false},         {2, "5,0000005", 0.8, false},  {2, "8", 0.8, false},
      {2, "8,000001", 0.83, false},  {2, "10", 0.83, false},        {2, "10,000001", 0.85, false},
      {2, "20", 0.85, false},        {2, "20,000002", 0.94, false}, {2, "50", 0.94, false},
      {2, "50,000004", 0.97, false}, {2, "200", 0.97, false},       {2, "200,00002", 0.98, false},
      {2, "400", 0.98, false},       {2, "400,00003", 1.0, true},
  };
  for (const BandRow& row : rows) {
    SCOPED_TRACE(row.load);
    TransformerSession s;
    s.core(row.core);
    s.put(1, "1");
    s.put(2, row.load);
    const Operations ops = s.exit(2);
    EXPECT_EQ(s.state().CoreFactor, row.coreFactor);
    ASSERT_EQ(ops.size(), row.warning ? 3u : 2u);
    if (row.warning) {
      EXPECT_EQ(ops[0], std::string("message ") + (row.core == 1 ? kWarnE : kWarnToroid));
    }
  }
}

TEST(WindingLoad, DesignPowerIsLowerAtHundredWattsThanJustBelow) {
  TransformerSession below, at;
  below.put(1, "1"), below.put(2, "99,99999"), below.exit(2);
  at.put(1, "1"), at.put(2, "100"), at.exit(2);
  EXPECT_GT(below.state().DesignPower, at.state().DesignPower);
}

TEST(WindingLoad, ToroidDesignPowerExceedsTheLoadUpTo400Watts) {
  for (const char* load : {"0,5", "3", "7", "20", "50,5", "399"}) {
    TransformerSession s;
    s.core(2);
    s.put(1, "1"), s.put(2, load), s.exit(2);
    EXPECT_GT(s.state().DesignPower, s.state().SecondaryPower) << load;
  }
  TransformerSession s;
  s.core(2);
  s.put(1, "1"), s.put(2, "401"), s.exit(2);
  EXPECT_EQ(s.state().DesignPower, s.state().SecondaryPower);
}

struct ZeroRow {
  int core;
  int winding;
  const char* u;  // text of the voltage field
  const char* i;  // text of the current field
  Operations expected;
};

// Every zero notice, letter for letter; the empty field gets its "0" first.
TEST(WindingLoad, ZeroMessages) {
  const ZeroRow rows[] = {
      {1, 1, "", "", {"write Edit1 0", std::string("message ") + kZero1}},
      {1, 1, "0", "2", {std::string("message ") + kZero1}},
      {1, 1, "12", "", {"write Edit2 0", std::string("message ") + kZero1}},
      {2, 1, ",", "2", {std::string("message ") + kZero1}},
      {2, 1, "12", "0,0", {std::string("message ") + kZero1}},
      {1,
       2,
       "6",
       "",
       {"write Edit4 0", "message Стоимости U22 или I22 должны отличаться от нуля!"}},
      {1,
       2,
       "",
       "3",
       {"write Edit3 0", "message Стоимости U22 или I22 должны отличаться от нуля!"}},
      {2, 2, "6", "0", {"message Стоимости U22 или I22 должны отличаться от нуля!"}},
      {2, 2, "0", "3", {"message Стоимости U22 или I22 должны отличаться от нуля!"}},
      {1,
       3,
       "12",
       "",
       {"write Edit6 0", "message Стоимости  U23 или I23 должны отличаться от нуля!"}},
      {1, 3, "0", "3", {"message Стоимости U23 или I23 должны отличаться от нуля!"}},
      {2, 3, "12", "0", {"message Стоимости U23 или I23 должны отличаться от нуля!"}},
      {2, 3, "0", "3", {"message Стоимости  U23 или I23 должны отличаться от нуля!"}},
      {1, 4, "12", "0", {"message Стоимости U24 или I24 должны отличаться от нуля!"}},
      {1, 4, "0", "3", {"message Стоимостти U24 или I24 должны отличаться от нуля!"}},
      {2, 4, "12", "0", {"message Стоимости U24 или I24 должны отличаться от нуля!"}},
      {2,
       4,
       "",
       "3",
       {"write Edit7 0", "message Стоимости  U24 или I24 должны отличаться от нуля!"}},
  };
  for (const ZeroRow& row : rows) {
    SCOPED_TRACE(std::to_string(row.core) + "/" + std::to_string(row.winding) + " U=" + row.u +
                 " I=" + row.i);
    TransformerSession s;
    s.core(row.core);
    s.put(2 * row.winding - 1, row.u);
    s.put(2 * row.winding, row.i);
    EXPECT_EQ(s.exit(2 * row.winding), row.expected);
    // Nothing after the check is assigned.
    EXPECT_EQ(s.state().SecondaryPower, 0.0f);
    EXPECT_EQ(s.state().CoreFactor, 0.0);
    EXPECT_EQ(s.state().DesignPower, 0.0f);
  }
}

TEST(WindingLoad, ZeroVoltageOfWindingOneIsStoredAndTheCurrentIsNotRead) {
  TransformerSession s;
  s.put(1, "12"), s.put(2, "2"), s.exit(2);
  s.put(1, "");
  s.put(2, "bad");  // never read
  EXPECT_EQ(s.exit(2), (Operations{"write Edit1 0", std::string("message ") + kZero1}));
  EXPECT_EQ(s.state().U21, 0.0f);
  EXPECT_EQ(s.state().I21, 2.0f);
  EXPECT_EQ(s.state().SecondaryPower, 24.0f);
  EXPECT_EQ(s.text(2), "bad");
}

TEST(WindingLoad, BothFieldsEmptyAddNothingAndShowTheSumAgain) {
  TransformerSession s;
  s.put(1, "230"), s.put(2, "2");
  EXPECT_EQ(s.exit(2).size(), 3u);  // warning, Edit18, Edit11
  EXPECT_EQ(s.exit(4),
            (Operations{"write Edit3 0", "write Edit4 0", std::string("message ") + kWarnE,
                        "write Edit18 460", "write Edit11 26,8"}));
  EXPECT_EQ(s.state().SecondaryPower, 460.0f);
}

TEST(WindingLoad, LaterWindingBeforeEdit2WasLeft) {
  TransformerSession s;
  s.put(5, "10"), s.put(6, "1,5");
  EXPECT_EQ(s.exit(6), (Operations{"write Edit18 18,75", "write Edit11 5,41"}));
  EXPECT_EQ(s.state().SecondaryPower, 15.0f);
}

TEST(WindingLoad, BadCurrentTextKeepsTheNewVoltage) {
  TransformerSession s;
  s.put(3, "6"), s.put(4, "1.5");
  EXPECT_EQ(s.exit(4), (Operations{"error '1.5' is not a valid floating point value."}));
  EXPECT_EQ(s.state().U22, 6.0f);
  EXPECT_EQ(s.state().I22, 0.0f);
}

TEST(WindingLoad, OverflowingInputsAndProducts) {
  TransformerSession s;
  s.put(1, "12"), s.put(2, "2"), s.exit(2);
  s.put(1, "4" + std::string(38, '0'));  // 39 digits
  EXPECT_EQ(s.exit(2), (Operations{"error Floating point overflow."}));
  EXPECT_EQ(s.state().U21, 12.0f);
  s.put(1, "1E20"), s.put(2, "1E20");
  EXPECT_EQ(s.exit(2), (Operations{"error Floating point overflow."}));
  EXPECT_EQ(s.state().I21, 1e20f);  // the inputs are stored, the product is not
  EXPECT_EQ(s.state().SecondaryPower, 24.0f);
  EXPECT_EQ(s.text(18), "30");
}

TEST(WindingLoad, NegativeDesignPowerFailsAtTheSquareRootAfterEdit18) {
  TransformerSession s;
  s.put(1, "12"), s.put(2, "2"), s.exit(2);
  s.put(1, "-12");
  EXPECT_EQ(s.exit(2), (Operations{"write Edit18 -30", "error Invalid floating point operation."}));
  EXPECT_EQ(s.state().DesignPower, -30.0f);
  EXPECT_EQ(s.state().RequiredArea, 6.8465319f);
  EXPECT_EQ(s.text(11), "6,85");
}

TEST(WindingLoad, VoltageFieldsHaveNoExitHandler) {
  TransformerSession s;
  for (int edit : {1, 3, 5, 7, 9, 11, 14, 18, 26}) EXPECT_TRUE(s.exit(edit).empty()) << edit;
}

}  // namespace
}  // namespace coresizer::testing
