#include "coresizer/DesignState.h"

#include <stdexcept>

namespace coresizer {
namespace {

float& pick(int k, float& m1, float& m2, float& m3, float& m4) {
  switch (k) {
    case 1: return m1;
    case 2: return m2;
    case 3: return m3;
    case 4: return m4;
    default: throw std::out_of_range("winding number");
  }
}

}  // namespace

float& DesignState::voltage(int k) { return pick(k, U21, U22, U23, U24); }
float& DesignState::current(int k) { return pick(k, I21, I22, I23, I24); }
float& DesignState::turns(int k) { return pick(k, W21, W22, W23, W24); }
float& DesignState::diameter(int k) { return pick(k, D21, D22, D23, D24); }

}  // namespace coresizer
