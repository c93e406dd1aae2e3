// Runs generated cases through our implementation (and, on x86-64, the x87) and
// reports the differences and the digest of our outcomes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Operations.h"

namespace ext::testing {

struct DifferentialReport {
  std::uint64_t cases = 0;
  std::uint64_t differences = 0;
  std::uint64_t digest = 0;
  // How many cases raised invalid, denormal, division by zero, overflow, underflow and
  // inexact on the x87: evidence that the cases reach every corner.
  std::uint64_t raised[6] = {};               // FNV-1a of our outcomes
  std::vector<std::string> firstDifferences;  // readable, at most a few
};

// Our outcomes only: portable, runs on every CPU.
std::uint64_t digestOfOurs(Operation op, std::uint64_t seed, std::uint64_t count);

#if defined(__x86_64__)
DifferentialReport compareWithX87(Operation op, std::uint64_t seed, std::uint64_t count);
#endif

// The seed and the number of cases whose digests were verified on the x87.
inline constexpr std::uint64_t kDigestSeed = 0x1F2E3D4C5B6A7988ULL;
inline constexpr std::uint64_t kDigestCases = 1'000'000;

}  // namespace ext::testing
