// The designed window of coresizer: Form1, the one window of the program.
#pragma once

#include <span>

#include "layout/ProgramIdentity.h"
#include "layout/WindowLayout.h"
#include "texts/Texts.h"

namespace coresizer::layout {

using ::layout::WindowLayout;

// Every control of Form1, the three bevels first so that they lie behind the rest.
const WindowLayout& form1(texts::Language language = texts::Language::Russian);

// All windows of the program: Form1 alone.
std::span<const WindowLayout> windows(texts::Language language = texts::Language::Russian);

// "Velmo".
const ::layout::ProgramIdentity& identity(texts::Language language = texts::Language::Russian);

}  // namespace coresizer::layout
