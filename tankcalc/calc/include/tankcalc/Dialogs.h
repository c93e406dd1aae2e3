// The five calculation dialogs (Form2 to Form6) as the window sees them.
#pragma once

#include "tankcalc/DialogWindow.h"

namespace tankcalc {

inline constexpr int kFirstDialog = 2;  // Form2
inline constexpr int kLastDialog = 6;   // Form6

// Number of edit boxes of FormN (2..6): Edit1..EditK.
int fieldCount(int form);
// Button1's designed caption of FormN, before the first result.
const char* invitationCaption(int form);

// Button1Click of FormN: reads the fields through `window`, and ends with exactly
// one of: setButtonCaption (result), showMessage (invalid value), showError (failure).
void button1Click(int form, DialogWindow& window);

}  // namespace tankcalc
