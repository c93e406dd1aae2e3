// The designed layout of the main window Form1.
#pragma once

#include <span>

#include "ControlLayout.h"

namespace tankcalc::ui {

inline constexpr int kMainClientWidth = 370;
inline constexpr int kMainClientHeight = 313;
inline constexpr int kMainFontPixels = 12;
inline constexpr const char* kMainCaption = "/K.Zarvoth/ Расчет контуров";

// The controls of Form1 in declaration order.
std::span<const ControlLayout> mainWindowLayout();

}  // namespace tankcalc::ui
