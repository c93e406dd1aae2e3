// What the program tells the window system about itself before its first window.
#pragma once

namespace tankcalc::ui {

// The application title: the program's name in the task bar and the title of the
// message boxes, never part of a window caption.
inline constexpr const char* kApplicationTitle = "Расчеты контуров";
// The desktop entry id under which the windows are grouped.
inline constexpr const char* kDesktopFileName = "ru.radiocalc.tankcalc";

// Sets the title, the desktop entry, the font substitutes and the window icon.
// Needs the application object.
void setUpApplication();

}  // namespace tankcalc::ui
