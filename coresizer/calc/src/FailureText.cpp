#include "coresizer/FailureText.h"

namespace coresizer {

std::string faultMessage(ext::Fault fault) {
  switch (fault) {
    case ext::Fault::Invalid: return "Invalid floating point operation";
    case ext::Fault::DivideByZero: return "Floating point division by zero";
    case ext::Fault::Overflow: return "Floating point overflow";
  }
  return "Invalid floating point operation";
}

std::string errorBoxText(std::string message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
  return message;
}

}  // namespace coresizer
