#include "Contrast.h"

#include <algorithm>
#include <cmath>

namespace web {
namespace {

double linear(int channel) {
  const double value = channel / 255.0;
  return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

}  // namespace

double luminance(const Rgb& colour) {
  return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

double contrast(const Rgb& first, const Rgb& second) {
  const double a = luminance(first), b = luminance(second);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Rgb darkerShade(const Rgb& colour, const Rgb& other, double wanted) {
  const int brightest = std::max({colour.red, colour.green, colour.blue});
  // Down from the colour itself, one step of its brightest channel at a time: the
  // first shade that reaches the contrast is the one closest to the designed colour.
  for (int value = brightest; value > 0; --value) {
    const auto scaled = [&](int channel) {
      return static_cast<int>(std::lround(channel * static_cast<double>(value) / brightest));
    };
    const Rgb shade{scaled(colour.red), scaled(colour.green), scaled(colour.blue)};
    if (contrast(shade, other) >= wanted) return shade;
  }
  return Rgb{0, 0, 0};
}

}  // namespace web
