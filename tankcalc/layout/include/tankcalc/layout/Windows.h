// The designed windows of tankcalc: the main window Form1 and the calculation
// dialogs Form2..Form6, each as one table of controls, with its texts in the language
// asked for (the geometry is the same in every language).
#pragma once

#include <span>

#include "layout/ProgramIdentity.h"
#include "layout/WindowLayout.h"
#include "texts/Texts.h"

namespace tankcalc::layout {

using ::layout::WindowLayout;

// Form1: five speed buttons for the dialogs, one to end the program, the author's
// picture and a short description.
const WindowLayout& mainWindow(texts::Language language = texts::Language::Russian);

// FormN (2..6): rows of prompt, edit box EditI and unit, and Button1 below them.
const WindowLayout& dialog(int form, texts::Language language = texts::Language::Russian);

// Form2..Form6 in order.
std::span<const WindowLayout> dialogs(texts::Language language = texts::Language::Russian);

// All six windows, Form1 first, then Form2..Form6.
std::span<const WindowLayout> windows(texts::Language language = texts::Language::Russian);

// "Расчеты контуров"; closing a dialog merely hides it, only Form1 ends the program.
const ::layout::ProgramIdentity& identity(texts::Language language = texts::Language::Russian);

}  // namespace tankcalc::layout
