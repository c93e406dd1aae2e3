#include "Appearance.h"

#include <QStringList>

namespace tankcalc::ui {

void installFontSubstitutes() {
  // Liberation Sans is metric-compatible with Arial, the closest common relative of
  // the designed font; DejaVu Sans is there on every Debian desktop.
  QFont::insertSubstitutions(QString::fromLatin1(kDesignFontFamily),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

QFont designFont(int pixelSize, bool bold) {
  QFont font(QString::fromLatin1(kDesignFontFamily));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

QColor textColour(TextColour colour) {
  switch (colour) {
    case TextColour::WindowText: return {};
    case TextColour::Black: return QColor(0, 0, 0);
    case TextColour::Blue: return QColor(0, 0, 255);
    case TextColour::Green: return QColor(0, 128, 0);
    case TextColour::Maroon: return QColor(128, 0, 0);
  }
  return {};
}

}  // namespace tankcalc::ui
