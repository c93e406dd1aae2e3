// What the main window's speed buttons do, for every front end: each calculation
// button shows and hides one dialog, SpeedButton10 ends the program. The buttons
// take no focus, so each also answers to a key: Ctrl with it on the desktop, the
// key itself as an access key on the page.
#pragma once

#include <array>

namespace tankcalc::layout {

// The form of the button that ends the program instead of showing a dialog.
inline constexpr int kEndsTheProgram = 0;

struct LauncherButton {
  const char* button;  // the speed button of Form1
  int form;            // the dialog FormN it shows and hides, or kEndsTheProgram
  char key;            // a digit or a capital letter
};

inline constexpr std::array<LauncherButton, 6> kLauncher{{
    {"SpeedButton1", 2, '1'},
    {"SpeedButton2", 3, '2'},
    {"SpeedButton3", 4, '3'},
    {"SpeedButton4", 5, '4'},
    {"SpeedButton5", 6, '5'},
    {"SpeedButton10", kEndsTheProgram, 'Q'},
}};

}  // namespace tankcalc::layout
