// Digests of the outcomes of kDigestCases generated cases from kDigestSeed, per
// operation, as verified bit for bit against the x87 by extended-diff-test.
#pragma once

#include <cstdint>

#include "Operations.h"

namespace ext::testing {

inline constexpr std::uint64_t kReferenceDigests[kAllOperations.size()] = {
    0xBC137F2634AC9110ULL,  // add
    0x87094872A78B4ADEULL,  // sub
    0xD0CC91361AACA9C1ULL,  // mul
    0x7CC5599DF648B3B7ULL,  // div
    0x3AE874E87B747D39ULL,  // sqrt
    0x05CD7FBC01F31B4FULL,  // roundToIntegral
    0x31C53717D4F54B0DULL,  // compare
    0x2982811B3CCC36D1ULL,  // fromInt64
    0x6F10EACAFC4ADDFEULL,  // fromDouble
    0x57A6EA6463779327ULL,  // fromFloat
    0x9CF78335E302D8CFULL,  // toDouble
    0x6449C659B6985250ULL,  // toFloat
    0x052CD5DF9A727CEFULL,  // toInt64
};

inline std::uint64_t referenceDigest(Operation op) {
  return kReferenceDigests[static_cast<std::size_t>(op)];
}

}  // namespace ext::testing
