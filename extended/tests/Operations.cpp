#include "Operations.h"

#include <bit>

namespace ext::testing {

namespace {
constexpr std::array<std::string_view, kAllOperations.size()> kNames = {
    "add",       "sub",        "mul",       "div",      "sqrt",    "roundToIntegral", "compare",
    "fromInt64", "fromDouble", "fromFloat", "toDouble", "toFloat", "toInt64",
};

// Takes the operation, not its result, so that the flags are read after it ran.
template <typename F>
Outcome ofExtended(unsigned& flags, F operation) {
  Extended x = operation();
  return {x.significand, x.signExp, flags};
}
}  // namespace

std::string_view operationName(Operation op) { return kNames[static_cast<std::size_t>(op)]; }

bool parseOperation(std::string_view name, Operation& op) {
  for (Operation candidate : kAllOperations) {
    if (operationName(candidate) == name) {
      op = candidate;
      return true;
    }
  }
  return false;
}

Outcome evaluate(Operation op, const Case& c) {
  unsigned flags = 0;
  switch (op) {
    case Operation::Add: return ofExtended(flags, [&] { return ieee::add(c.a, c.b, flags); });
    case Operation::Sub: return ofExtended(flags, [&] { return ieee::sub(c.a, c.b, flags); });
    case Operation::Mul: return ofExtended(flags, [&] { return ieee::mul(c.a, c.b, flags); });
    case Operation::Div: return ofExtended(flags, [&] { return ieee::div(c.a, c.b, flags); });
    case Operation::Sqrt: return ofExtended(flags, [&] { return ieee::sqrt(c.a, flags); });
    case Operation::RoundToIntegral:
      return ofExtended(flags, [&] { return ieee::roundToIntegral(c.a, flags); });
    case Operation::Compare: {
      Ordering o = ieee::compare(c.a, c.b, flags);
      return {static_cast<std::uint64_t>(o), 0, flags};
    }
    case Operation::FromInt64:
      return ofExtended(flags, [&] { return ieee::fromInt64(static_cast<std::int64_t>(c.raw)); });
    case Operation::FromDouble:
      return ofExtended(flags,
                        [&] { return ieee::fromDouble(std::bit_cast<double>(c.raw), flags); });
    case Operation::FromFloat: {
      float f = std::bit_cast<float>(static_cast<std::uint32_t>(c.raw));
      return ofExtended(flags, [&] { return ieee::fromFloat(f, flags); });
    }
    case Operation::ToDouble: {
      double d = ieee::toDouble(c.a, flags);
      return {std::bit_cast<std::uint64_t>(d), 0, flags};
    }
    case Operation::ToFloat: {
      float f = ieee::toFloat(c.a, flags);
      return {std::bit_cast<std::uint32_t>(f), 0, flags};
    }
    case Operation::ToInt64: {
      std::int64_t v = ieee::toInt64(c.a, flags);
      return {static_cast<std::uint64_t>(v), 0, flags};
    }
  }
  return {};
}

}  // namespace ext::testing
