// The names file of the scripts (scripts/window-names.sh) says what the layout
// tables say, line for line, and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "coresizer/layout/Windows.h"
#include "tankcalc/layout/Windows.h"

namespace {

// The value of a NAME="VALUE" line, where the shell takes VALUE as it stands.
std::optional<std::pair<std::string, std::string>> assignment(const std::string& line) {
  const std::size_t equals = line.find('=');
  if (equals == std::string::npos || equals == 0) return std::nullopt;
  const std::string name = line.substr(0, equals);
  const std::string quoted = line.substr(equals + 1);
  const auto nameChar = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  };
  if (!std::all_of(name.begin(), name.end(), nameChar)) return std::nullopt;
  if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return std::nullopt;
  const std::string value = quoted.substr(1, quoted.size() - 2);
  if (value.find_first_of("\"$`\\") != std::string::npos) return std::nullopt;
  return std::pair{name, value};
}

// Its NAME="VALUE" lines; comments and empty lines are passed over.
std::map<std::string, std::string> namesFile() {
  std::ifstream in(WINDOW_NAMES_FILE);
  EXPECT_TRUE(in) << WINDOW_NAMES_FILE;
  std::map<std::string, std::string> names;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line.front() == '#') continue;
    const auto entry = assignment(line);
    if (!entry) {
      ADD_FAILURE() << "not a NAME=\"VALUE\" line: " << line;
      continue;
    }
    EXPECT_TRUE(names.insert(*entry).second) << "twice: " << entry->first;
  }
  return names;
}

std::string sizeOf(const layout::WindowLayout& window) {
  return std::to_string(window.width) + "x" + std::to_string(window.height);
}

TEST(WindowNamesFile, SaysWhatTheLayoutTablesSay) {
  const layout::WindowLayout& tankcalcMain = tankcalc::layout::mainWindow();
  const layout::WindowLayout& coresizerMain = coresizer::layout::form1();
  // The scripts read the one as a client size and the other as an outer size.
  ASSERT_FALSE(tankcalcMain.sizeIsOuter);
  ASSERT_TRUE(coresizerMain.sizeIsOuter);
  const std::map<std::string, std::string> tables{
      {"tankcalc_title", tankcalc::layout::identity().title},
      {"tankcalc_desktop_id", tankcalc::layout::identity().desktopFileName},
      {"tankcalc_main_caption", tankcalcMain.caption},
      {"tankcalc_main_size", sizeOf(tankcalcMain)},
      {"tankcalc_form2_caption", tankcalc::layout::dialog(2).caption},
      {"coresizer_title", coresizer::layout::identity().title},
      {"coresizer_desktop_id", coresizer::layout::identity().desktopFileName},
      {"coresizer_main_caption", coresizerMain.caption},
      {"coresizer_main_size", sizeOf(coresizerMain)},
  };
  EXPECT_EQ(namesFile(), tables);
}

}  // namespace
