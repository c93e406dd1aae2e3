// What the transformer program sets up before its window is created.
#pragma once

class QApplication;

namespace coresizer {

inline constexpr char kApplicationTitle[] = "Velmo";
inline constexpr char kDesktopFileName[] = "ru.radiocalc.coresizer";

// The application title (window-system class and box captions), the desktop
// entry, the program icon and the stand-in for the design font.
void setUpApplication(QApplication& application);

// The decimal separator of the user's regional settings, "." when it cannot be read.
char32_t regionalDecimalSeparator();

}  // namespace coresizer
