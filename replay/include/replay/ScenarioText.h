// The line format shared by the replay twins: words separated by one TAB, and
// TEXT words with the escapes \t \n \r \b \e \\ and \xHH (below 0x80).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scenario {

// The words of a line, split at every TAB (empty words included).
std::vector<std::string_view> splitWords(std::string_view line);

// The text a TEXT word stands for; nothing when it holds an unknown or broken escape.
std::optional<std::string> unescapeText(std::string_view word);

// A TEXT word for output: TAB, line feed, carriage return, backslash and the other
// control characters escaped; everything else as it is.
std::string escapeText(std::string_view text);

}  // namespace scenario
