#include <gtest/gtest.h>

#include "TransformerSession.h"

namespace coresizer::testing {
namespace {

// The eleven fields in the order the E-core branch writes them.
Operations writes(const std::vector<std::pair<int, std::string>>& fields) {
  Operations out;
  for (const auto& [edit, text] : fields)
    out.push_back("write Edit" + std::to_string(edit) + " " + text);
  return out;
}

// The worked examples are in the replay scenario (WorkedExamplesTest.cpp).

struct BandRow {
  const char* current;  // 1 V × current A on an E core
  const char* w1;       // a = 2, b = 5: k1 ÷ 10 × 220
};

TEST(WindingCalculation, ECoreTurnsBands) {
  const BandRow rows[] = {
      {"79", "990"},     // 98,75 W: 45
      {"80", "1012"},    // exactly 100 W: 46
      {"1000", "1012"},  // exactly 1000 W: still 46
      {"1001", "1034"},  // 47
  };
  for (const BandRow& row : rows) {
    SCOPED_TRACE(row.current);
    TransformerSession s;
    s.put(1, "1"), s.put(2, row.current), s.exit(2);
    s.put(9, "2"), s.put(10, "5"), s.exit(10);
    const Operations ops = s.compute();
    ASSERT_EQ(ops.size(), 11u);
    EXPECT_EQ(ops[1], std::string("write Edit16 ") + row.w1);
  }
}

TEST(WindingCalculation, CoreOnlyGivesPrimaryTurnsAndZeros) {
  TransformerSession s;
  s.put(9, "3"), s.put(10, "4"), s.exit(10);
  EXPECT_EQ(s.compute(), writes({{15, "0"},
                                 {16, "825"},
                                 {17, "0"},
                                 {19, "0"},
                                 {21, "0"},
                                 {23, "0"},
                                 {24, "0"},
                                 {20, "0"},
                                 {22, "0"},
                                 {25, "0"},
                                 {26, "0"}}));
}

TEST(WindingCalculation, LargeTurnsSwitchToScientific) {
  TransformerSession s;
  s.put(1, "20"), s.put(2, "5"), s.exit(2);
  s.put(9, "0,5"), s.put(10, "0,5"), s.exit(10);
  const Operations ops = s.compute();
  EXPECT_EQ(s.state().DesignPower, 115.0f);
  EXPECT_EQ(ops.at(1), "write Edit16 4,048E4");
  EXPECT_EQ(ops.at(3), "write Edit19 4000");
}

TEST(WindingCalculation, UsesTheStoredVoltageNotTheFieldText) {
  TransformerSession s;
  s.put(1, "12"), s.put(2, "2"), s.put(3, "6"), s.put(4, "1,5");
  s.exit(2), s.exit(4);
  s.put(9, "3"), s.put(10, "4"), s.exit(10);
  s.put(3, "60");  // Edit4 not left afterwards
  EXPECT_EQ(s.compute().at(4), "write Edit21 26");
}

TEST(WindingCalculation, ZeroCoreAreaDividesByZeroOnEitherCore) {
  for (int core : {1, 2}) {
    SCOPED_TRACE(core);
    TransformerSession s;
    s.core(core);
    s.put(1, "12"), s.put(2, "2"), s.exit(2);
    EXPECT_EQ(s.compute(), (Operations{"error Floating point division by zero."}));
    EXPECT_NE(s.state().I1, 0.0f);  // stored before the fault
    EXPECT_EQ(s.state().W1, 0.0f);
    EXPECT_EQ(s.text(15), "");
  }
}

TEST(WindingCalculation, NegativeSecondaryCurrent) {
  // E core: nothing is written. Toroid: the primary fields are already written.
  for (int core : {1, 2}) {
    SCOPED_TRACE(core);
    TransformerSession s;
    s.core(core);
    s.put(1, "12"), s.put(2, "2"), s.exit(2);
    s.put(3, "-6"), s.put(4, "-1"), s.exit(4);  // a load of 30 W
    s.put(9, "3"), s.put(10, "4"), s.exit(10);
    const Operations ops = s.compute();
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops.back(), "error Invalid floating point operation.");
    EXPECT_EQ(ops.size(), core == 1 ? 1u : 4u);
    EXPECT_NE(s.state().D21, 0.0f);  // D21 was stored before D22 failed
    EXPECT_EQ(s.state().D22, 0.0f);
    EXPECT_NE(s.state().W22, 0.0f);
  }
}

TEST(WindingCalculation, NegativeDesignPowerWritesNothing) {
  for (int core : {1, 2}) {
    SCOPED_TRACE(core);
    TransformerSession s;
    s.core(core);
    s.put(9, "3"), s.put(10, "4"), s.exit(10);
    s.put(1, "-12"), s.put(2, "2"), s.exit(2);  // fails at the required area
    EXPECT_EQ(s.compute(), (Operations{"error Invalid floating point operation."}));
    EXPECT_LT(s.state().I1, 0.0f);
    EXPECT_EQ(s.state().D1, 0.0f);
  }
}

TEST(WindingCalculation, TinyCoreAreaOverflowsTheTurns) {
  TransformerSession s;
  s.put(9, "1E-20"), s.put(10, "1E-20"), s.exit(10);
  EXPECT_EQ(s.compute(), (Operations{"error Floating point overflow."}));
  EXPECT_EQ(s.state().W1, 0.0f);
}

}  // namespace
}  // namespace coresizer::testing
