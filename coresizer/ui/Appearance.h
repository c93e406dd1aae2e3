// Fonts and colours of the transformer window, fixed so that it reads the same
// under any desktop theme.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

#include "FormLayout.h"

namespace coresizer {

// The font family the window was designed with; a Cyrillic-capable sans-serif
// font of the system stands in for it.
inline constexpr char kDesignFontFamily[] = "MS Sans Serif";

void installFontSubstitutes();
QFont designFont(int pixels, FontStyle style);

QColor textColour(TextColour colour);  // invalid for WindowText: the palette decides

// Silver window, black text, white fields, the note colour for read-only
// results: light whatever the system theme, since the texts are coloured for silver.
QPalette fixedPalette(const QPalette& system);
QColor noteColour(const QPalette& system);

inline const QColor kSilver{192, 192, 192};
inline const QColor kMediumGrey{160, 160, 164};

}  // namespace coresizer
