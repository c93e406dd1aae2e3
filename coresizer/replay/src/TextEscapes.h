// The escapes of the replay's TEXT words.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace coresizer::replay {

// \t \n \r \b \e \\ and \xHH (below 0x80) stand for one character each; any
// other backslash sequence makes the word invalid (empty result).
std::optional<std::string> unescapeText(std::string_view word);
// TAB, line feed, carriage return, backslash and the other control characters
// as escapes; everything else as itself.
std::string escapeText(std::string_view text);

}  // namespace coresizer::replay
