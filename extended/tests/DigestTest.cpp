// Our outcomes for the fixed cases must give the digests verified on the x87, so
// that every CPU, the ARM64 one included, is shown to produce the same bits.
#include <gtest/gtest.h>

#include "Differential.h"
#include "OperationNames.h"
#include "ReferenceDigests.h"

namespace ext::testing {
namespace {

class DigestTest : public ::testing::TestWithParam<Operation> {};

TEST_P(DigestTest, OutcomesMatchTheX87VerifiedDigest) {
  std::uint64_t digest = digestOfOurs(GetParam(), kDigestSeed, kDigestCases);
  EXPECT_EQ(digest, referenceDigest(GetParam())) << std::hex << "digest 0x" << digest;
}

INSTANTIATE_TEST_SUITE_P(AllOperations, DigestTest, ::testing::ValuesIn(kAllOperations), testName);

}  // namespace
}  // namespace ext::testing
