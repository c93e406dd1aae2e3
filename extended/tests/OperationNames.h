// Names for parameterised tests over the operations.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Operations.h"

namespace ext::testing {

inline void PrintTo(Operation op, std::ostream* os) { *os << operationName(op); }

inline std::string testName(const ::testing::TestParamInfo<Operation>& info) {
  return std::string(operationName(info.param));
}

}  // namespace ext::testing
