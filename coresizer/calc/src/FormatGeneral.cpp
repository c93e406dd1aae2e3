#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "coresizer/NumberText.h"
#include "coresizer/Utf8.h"

namespace coresizer {
namespace {

constexpr int kExpansionDigits = 18;

}  // namespace

std::string FormatGeneral(float value, int precision, char32_t separator) {
  precision = std::clamp(precision, 1, kExpansionDigits - 1);
  if (value == 0) return "0";
  if (std::isnan(value)) return "NAN";
  const bool negative = std::signbit(value);
  if (std::isinf(value)) return negative ? "-INF" : "INF";

  // 18 significant digits of the exact value: "d.ddddddddddddddddde±x".
  char buffer[64];
  const double magnitude = ext::toDouble(ext::fromFloat(value).abs());  // exact
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                    std::chars_format::scientific, kExpansionDigits - 1);
  const std::string_view expansion(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t e = expansion.find('e');
  std::string digits;
  digits += expansion[0];
  digits += expansion.substr(2, e - 2);
  int exponent10 = 0;
  std::from_chars(expansion.data() + e + (expansion[e + 1] == '+' ? 2 : 1),
                  expansion.data() + expansion.size(), exponent10);
  int k = exponent10 + 1;  // value = 0.d1d2d3... × 10^k

  // Cut to P digits, rounding half up on digit P+1 of the expansion.
  const auto p = static_cast<std::size_t>(precision);
  const bool roundUp = digits[p] >= '5';
  digits.resize(p);
  if (roundUp) {
    std::size_t i = p;
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
      digits.assign(1, '1');
      ++k;
    } else {
      ++digits[i - 1];
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  const std::string point = encodeUtf8(separator);
  std::string text = negative ? "-" : "";
  if (k >= -3 && k <= precision) {
    if (k > 0) {
      const auto whole = static_cast<std::size_t>(k);
      if (digits.size() <= whole) {
        text += digits;
        text.append(whole - digits.size(), '0');
      } else {
        text += digits.substr(0, whole);
        text += point;
        text += digits.substr(whole);
      }
    } else {
      text += '0';
      text += point;
      text.append(static_cast<std::size_t>(-k), '0');
      text += digits;
    }
  } else {
    text += digits[0];
    if (digits.size() > 1) {
      text += point;
      text += digits.substr(1);
    }
    text += 'E';
    text += std::to_string(k - 1);
  }
  return text;
}

}  // namespace coresizer
