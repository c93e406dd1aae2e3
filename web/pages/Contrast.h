// Contrast of text against its ground, as WCAG measures it, and the darker shade of
// a colour that reaches a wanted contrast.
#pragma once

#include "PageModel.h"

namespace web {

// The contrast that normal text needs to be read by people with low vision.
inline constexpr double kReadableContrast = 4.5;

// The relative luminance of an sRGB colour, 0 (black) to 1 (white).
double luminance(const Rgb& colour);

// (L1 + 0.05) / (L2 + 0.05) with L1 the lighter of the two: 1 to 21.
double contrast(const Rgb& first, const Rgb& second);

// The lightest shade of `colour` (every channel scaled down by the same factor, so
// that its hue and saturation stay) with at least `wanted` contrast against `other`;
// black where no shade reaches it.
Rgb darkerShade(const Rgb& colour, const Rgb& other, double wanted);

}  // namespace web
