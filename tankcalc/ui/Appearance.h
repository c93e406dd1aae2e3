// Fonts and colours of the windows as they were designed, mapped onto what the
// system offers.
#pragma once

#include <QColor>
#include <QFont>

#include "ControlLayout.h"

namespace tankcalc::ui {

// The designed font family; a Cyrillic-capable sans serif takes its place.
inline constexpr const char* kDesignFontFamily = "MS Sans Serif";

// Registers the substitutes of the designed font. Call once, after the application
// object exists and before the first window is built.
void installFontSubstitutes();

// The designed font with a character height of `pixelSize` pixels (at 96 dpi).
QFont designFont(int pixelSize, bool bold = false);

// The RGB value of a tabled text colour; WindowText gives an invalid colour, which
// means "keep the palette's own".
QColor textColour(TextColour colour);

}  // namespace tankcalc::ui
