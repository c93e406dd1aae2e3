// Our operations against the x87, one test per operation.
#include <gtest/gtest.h>

#include "Differential.h"
#include "OperationNames.h"
#include "ReferenceDigests.h"
#include "WorkedExamples.h"
#include "X87.h"

namespace ext::testing {
namespace {

class DifferentialTest : public ::testing::TestWithParam<Operation> {};

TEST_P(DifferentialTest, SameBitsAndFaultFlagsAsTheX87) {
  DifferentialReport report = compareWithX87(GetParam(), kDigestSeed, kDigestCases);
  for (const std::string& line : report.firstDifferences) ADD_FAILURE() << line;
  EXPECT_EQ(report.differences, 0u) << "of " << report.cases << " cases";
  // The stored digest is the one of these hardware-verified outcomes.
  EXPECT_EQ(report.digest, referenceDigest(GetParam())) << std::hex << "digest 0x" << report.digest;
}

INSTANTIATE_TEST_SUITE_P(AllOperations, DifferentialTest, ::testing::ValuesIn(kAllOperations),
                         testName);

// The asm operand order, on cases whose answer is beyond doubt.
TEST(X87Reference, OperandOrder) {
  Case c;
  c.a = ieee::fromInt64(1);
  c.b = ieee::fromInt64(4);
  EXPECT_EQ(evaluateOnX87(Operation::Sub, c), evaluate(Operation::Sub, c));
  EXPECT_EQ(evaluateOnX87(Operation::Div, c), evaluate(Operation::Div, c));
  unsigned flags = 0;
  Outcome quarter = evaluateOnX87(Operation::Div, c);
  EXPECT_EQ(quarter.high, 0x3FFD);
  EXPECT_EQ(quarter.low, 0x8000000000000000ULL);
  EXPECT_EQ(evaluateOnX87(Operation::Compare, c).low,
            static_cast<std::uint64_t>(ieee::compare(c.a, c.b, flags)));
  EXPECT_EQ(evaluateOnX87(Operation::Compare, c).low, static_cast<std::uint64_t>(Ordering::Less));
}

// The expectations of the worked examples are the x87's own.
TEST(X87Reference, WorkedExamples) {
  for (const examples::Example& e : examples::kExamples) {
    Outcome o = evaluateOnX87(e.op, Case{e.a, e.b, e.raw});
    EXPECT_EQ(o.high, e.high) << e.name;
    EXPECT_EQ(o.low, e.low) << e.name;
    EXPECT_EQ(o.flags & kComparedFlags, e.faultFlags) << e.name;
  }
}

}  // namespace
}  // namespace ext::testing
