// The escapes of scenario and output TEXT words: \t \n \r \b \e \\ and \xHH.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tankcalc::replay {

// The text a TEXT word stands for; nothing when it holds an unknown or broken escape.
std::optional<std::string> unescapeText(std::string_view word);

// A TEXT word for output: TAB, line feed, carriage return, backslash and the other
// control characters escaped; everything else as it is.
std::string escapeText(std::string_view text);

}  // namespace tankcalc::replay
