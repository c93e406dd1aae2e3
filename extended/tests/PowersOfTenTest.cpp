// The table of powers of ten against the exact-arithmetic script's output.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

#include "extended/Extended.h"

namespace ext {
namespace {

TEST(NearestPowerOfTen, MatchesTheScript) {
  std::ifstream list(POWERS_OF_TEN_LIST);
  ASSERT_TRUE(list) << POWERS_OF_TEN_LIST;
  int entries = 0;
  for (std::string line; std::getline(list, line);) {
    int k = 0;
    unsigned signExp = 0;
    unsigned long long significand = 0;
    if (std::sscanf(line.c_str(), "{%d, 0x%x, 0x%llxULL},", &k, &signExp, &significand) != 3) {
      continue;  // the named constants printed before the table
    }
    ++entries;
    Extended x = nearestPowerOfTen(k);
    EXPECT_EQ(x.signExp, signExp) << "10^" << k;
    EXPECT_EQ(x.significand, significand) << "10^" << k;
  }
  EXPECT_EQ(entries, 32 + 15 + 9);
}

TEST(NearestPowerOfTen, RejectsUntabulatedExponents) {
  for (int k : {-1, 33, 511, 513, 4640, 5120}) {
    EXPECT_THROW(nearestPowerOfTen(k), std::invalid_argument) << k;
  }
}

}  // namespace
}  // namespace ext
