#include "Appearance.h"

#include <QStringList>

namespace coresizer {

void installFontSubstitutes() {
  // Liberation Sans has the metrics of Arial, the nearest relative of the design
  // font that carries Cyrillic; DejaVu Sans is on every Debian system.
  QFont::insertSubstitutions(QString::fromLatin1(kDesignFontFamily),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

QFont designFont(int pixels, FontStyle style) {
  QFont font(QString::fromLatin1(kDesignFontFamily));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  font.setBold(style != FontStyle::Regular);
  font.setItalic(style == FontStyle::BoldItalic);
  return font;
}

QColor textColour(TextColour colour) {
  switch (colour) {
    case TextColour::WindowText: return {};
    case TextColour::Red: return {255, 0, 0};
    case TextColour::Green: return {0, 128, 0};
    case TextColour::Maroon: return {128, 0, 0};
    case TextColour::Blue: return {0, 0, 255};
    case TextColour::Navy: return {0, 0, 128};
    case TextColour::Teal: return {0, 128, 128};
    case TextColour::Fuchsia: return {255, 0, 255};
    case TextColour::Yellow: return {255, 255, 0};
    case TextColour::White: return {255, 255, 255};
  }
  return {};
}

QColor noteColour(const QPalette& system) {
  // The system tooltip colour, unless a dark theme made it dark: the red, blue
  // and fuchsia result texts need a light ground.
  const QColor tip = system.color(QPalette::Active, QPalette::ToolTipBase);
  if (tip.isValid() && tip.lightness() >= 160) return tip;
  return {255, 255, 225};
}

QPalette fixedPalette(const QPalette& system) {
  QPalette palette;
  const QColor black(0, 0, 0);
  const QColor white(255, 255, 255);
  const QColor greyText(128, 128, 128);
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const bool disabled = group == QPalette::Disabled;
    palette.setColor(group, QPalette::Window, kSilver);
    palette.setColor(group, QPalette::WindowText, disabled ? greyText : black);
    palette.setColor(group, QPalette::Base, white);
    palette.setColor(group, QPalette::AlternateBase, kSilver);
    palette.setColor(group, QPalette::Text, disabled ? greyText : black);
    palette.setColor(group, QPalette::PlaceholderText, greyText);
    palette.setColor(group, QPalette::Button, kSilver);
    palette.setColor(group, QPalette::ButtonText, disabled ? greyText : black);
    palette.setColor(group, QPalette::BrightText, white);
    palette.setColor(group, QPalette::Light, white);
    palette.setColor(group, QPalette::Midlight, QColor(223, 223, 223));
    palette.setColor(group, QPalette::Mid, kMediumGrey);
    palette.setColor(group, QPalette::Dark, QColor(128, 128, 128));
    palette.setColor(group, QPalette::Shadow, black);
    palette.setColor(group, QPalette::Highlight, QColor(0, 0, 128));
    palette.setColor(group, QPalette::HighlightedText, white);
    palette.setColor(group, QPalette::ToolTipBase, noteColour(system));
    palette.setColor(group, QPalette::ToolTipText, black);
    palette.setColor(group, QPalette::Link, QColor(0, 0, 255));
    palette.setColor(group, QPalette::LinkVisited, QColor(128, 0, 128));
  }
  return palette;
}

}  // namespace coresizer
