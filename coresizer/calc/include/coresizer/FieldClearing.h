// The clear command.
#pragma once

#include "coresizer/TransformerWindow.h"

namespace coresizer {

// Empties the 25 input and result fields (all but Edit14); the record stays.
void BitBnt3Click(TransformerWindow& window);

}  // namespace coresizer
