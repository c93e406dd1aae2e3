#pragma once

// The text that tells the user which fault of the arithmetic ended a
// calculation. For the calc libraries, which link extended as well as texts.

#include "extended/Extended.h"
#include "texts/Texts.h"

namespace texts {

inline TextId faultTextId(ext::Fault fault) {
  switch (fault) {
    case ext::Fault::DivideByZero: return TextId::fault_divideByZero;
    case ext::Fault::Overflow: return TextId::fault_overflow;
    case ext::Fault::Invalid: break;
  }
  return TextId::fault_invalid;
}

}  // namespace texts
