// The steps every dialog's Button1Click follows: read and narrow every field,
// check, compute, show the result in Button1's caption.
#pragma once

#include <cstddef>
#include <string>

#include "extended/Extended.h"
#include "tankcalc/DialogWindow.h"
#include "tankcalc/Dialogs.h"
#include "texts/Texts.h"

namespace tankcalc {

inline constexpr std::size_t kMaxFields = 4;

// The texts of the default error display, full stop included.
std::string faultText(ext::Fault fault, texts::Language language = texts::Language::Russian);

// Runs one click and performs exactly one of the outcome operations on `window`, in
// the window's language.
void runCalculation(const DialogRecord& dialog, DialogWindow& window);

}  // namespace tankcalc
