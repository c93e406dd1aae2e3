// Digests of the outcomes of kDigestCases generated cases from kDigestSeed, per
// operation, as verified bit for bit against the x87 by extended-diff-test.
#pragma once

#include <cstdint>

#include "Operations.h"

namespace ext::testing {

inline constexpr std::uint64_t kReferenceDigests[kAllOperations.size()] = {
    0xF1E4FC7C27936BC8ULL,  // add
    0x7EB856A373F69777ULL,  // sub
    0x634E16E2846938E9ULL,  // mul
    0x664CF4164D9397CCULL,  // div
    0xD939686A60659FC5ULL,  // sqrt
    0xC996CFA6FD6D22D3ULL,  // roundToIntegral
    0x5A956F85B48FC1B0ULL,  // compare
    0x2982811B3CCC36D1ULL,  // fromInt64
    0x6F10EACAFC4ADDFEULL,  // fromDouble
    0x57A6EA6463779327ULL,  // fromFloat
    0x30DE1D468CEE3DE2ULL,  // toDouble
    0xBAAB72D38CF07989ULL,  // toFloat
    0x808CB10DD6FBBEA2ULL,  // toInt64
};

inline std::uint64_t referenceDigest(Operation op) {
  return kReferenceDigests[static_cast<std::size_t>(op)];
}

}  // namespace ext::testing
