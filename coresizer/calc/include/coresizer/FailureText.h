// The texts of the error box.
#pragma once

#include <string>

#include "extended/Extended.h"

namespace coresizer {

// "Floating point overflow" and its kin, without the period.
std::string faultMessage(ext::Fault fault);
// The message as the error box shows it: a period is appended when the last
// character comes after "." in code order.
std::string errorBoxText(std::string message);

}  // namespace coresizer
