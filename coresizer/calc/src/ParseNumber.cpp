#include <cstdint>
#include <string_view>

#include "coresizer/NumberText.h"
#include "coresizer/Utf8.h"
#include "extended/DecimalScaling.h"

namespace coresizer {
namespace {

using ext::Extended;

// The exponent takes digits only until its value reaches this.
constexpr int kExponentDigitLimit = 500;

bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

}  // namespace

namespace {

// The catalogue's message with the text in place of its "%s".
std::string conversionMessage(const std::string& text, std::string_view catalogueMessage) {
  std::string message(catalogueMessage);
  const std::size_t at = message.find("%s");
  if (at != std::string::npos) message.replace(at, 2, text);
  return message;
}

// what() is in the designed language whatever the window's: taken from the catalogue
// at compile time, so that a program that carries the texts of one other language
// only (a web page's module) never asks for it at run time.
constexpr std::string_view kDesignedMessage =
    texts::text(texts::TextId::fault_notANumber, texts::Language::Russian);

}  // namespace

ConversionFailure::ConversionFailure(std::string text)
    : std::runtime_error(conversionMessage(text, kDesignedMessage)), text_(std::move(text)) {}

std::string ConversionFailure::message(texts::Language language) const {
  return conversionMessage(text_, texts::text(texts::TextId::fault_notANumber, language));
}

std::optional<Extended> tryParseNumber(std::string_view utf8, char32_t separator) {
  const std::u32string text = decodeUtf8(utf8);
  const std::size_t n = text.size();
  std::size_t i = 0;

  while (i < n && text[i] == U' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == U'+' || text[i] == U'-')) negative = text[i++] == U'-';

  unsigned flags = 0;
  const Extended ten = ext::fromInt64(10);
  Extended value;  // +0
  std::int64_t scale = 0;
  std::size_t mantissaChars = 0;
  const auto takeDigit = [&](char32_t c) {
    if ((flags & ext::kFaultFlags) != 0) return;  // already out of range: invalid
    value = ext::ieee::mul(value, ten, flags);
    value = ext::ieee::add(value, ext::fromInt64(c - U'0'), flags);
  };
  for (; i < n && isDigit(text[i]); ++i, ++mantissaChars) takeDigit(text[i]);
  if (i < n && text[i] == separator) {
    ++i, ++mantissaChars;
    for (; i < n && isDigit(text[i]); ++i, ++mantissaChars, --scale) takeDigit(text[i]);
  }
  if (mantissaChars == 0 || (flags & ext::kFaultFlags) != 0) return std::nullopt;

  if (i < n && (text[i] == U'E' || text[i] == U'e')) {
    ++i;
    bool exponentNegative = false;
    if (i < n && (text[i] == U'+' || text[i] == U'-')) exponentNegative = text[i++] == U'-';
    int exponent = 0;
    for (; i < n && isDigit(text[i]) && exponent < kExponentDigitLimit; ++i) {
      exponent = exponent * 10 + static_cast<int>(text[i] - U'0');
    }
    scale += exponentNegative ? -exponent : exponent;
  }
  while (i < n && text[i] == U' ') ++i;
  if (i != n) return std::nullopt;

  if (!value.isZero() && scale != 0) value = ext::ieee::scaleByPowerOfTen(value, scale, flags);
  if ((flags & ext::kFaultFlags) != 0) return std::nullopt;
  return negative ? value.negated() : value;
}

Extended ParseNumber(std::string_view text, char32_t separator) {
  std::optional<Extended> value = tryParseNumber(text, separator);
  if (!value) throw ConversionFailure(std::string(text));
  return *value;
}

}  // namespace coresizer
