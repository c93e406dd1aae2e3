// The names file of the scripts (scripts/window-names.sh) says what the layout
// tables say, line for line, and nothing else, in every language: its texts are
// catalogue ids, which it reads from the language's catalogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "coresizer/layout/Windows.h"
#include "tankcalc/layout/Windows.h"
#include "texts/Texts.h"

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

// The id of a NAME=$(catalogue_text ID) line, with its NAME.
std::optional<std::pair<std::string, std::string>> catalogueLine(const std::string& line) {
  const std::size_t equals = line.find('=');
  const std::string call = "$(catalogue_text ";
  if (equals == std::string::npos || line.compare(equals + 1, call.size(), call) != 0 ||
      line.back() != ')') {
    return std::nullopt;
  }
  const std::size_t from = equals + 1 + call.size();
  return std::pair{line.substr(0, equals), line.substr(from, line.size() - 1 - from)};
}

// Its NAME="VALUE" and NAME=$(catalogue_text ID) lines, the texts in `language`; the
// lines that make the reader (indented, or a function's) and comments are passed over.
std::map<std::string, std::string> namesFile(texts::Language language) {
  std::ifstream in(WINDOW_NAMES_FILE);
  EXPECT_TRUE(in) << WINDOW_NAMES_FILE;
  std::map<std::string, std::string> names;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line.front() == '#' || line.front() == ' ') continue;
    if (line.starts_with("window_names_catalogue=") || line.starts_with("[ -r") ||
        line.starts_with("catalogue_text()") || line == "}") {
      continue;
    }
    if (const auto text = catalogueLine(line)) {
      const auto id = texts::textIdNamed(text->second);
      if (!id) {
        ADD_FAILURE() << "no catalogue id " << text->second << ": " << line;
        continue;
      }
      EXPECT_TRUE(names.emplace(text->first, texts::text(*id, language)).second)
          << "twice: " << text->first;
      continue;
    }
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

TEST(WindowNamesFile, SaysWhatTheLayoutTablesSayInEveryLanguage) {
  for (texts::Language language : texts::kLanguages) {
    const layout::WindowLayout& tankcalcMain = tankcalc::layout::mainWindow(language);
    const layout::WindowLayout& coresizerMain = coresizer::layout::form1(language);
    // The scripts read the one as a client size and the other as an outer size.
    ASSERT_FALSE(tankcalcMain.sizeIsOuter);
    ASSERT_TRUE(coresizerMain.sizeIsOuter);
    const std::map<std::string, std::string> tables{
        {"tankcalc_title", tankcalc::layout::identity(language).title},
        {"tankcalc_desktop_id", tankcalc::layout::identity(language).desktopFileName},
        {"tankcalc_main_caption", tankcalcMain.caption},
        {"tankcalc_main_size", sizeOf(tankcalcMain)},
        {"tankcalc_form2_caption", tankcalc::layout::dialog(2, language).caption},
        {"coresizer_title", coresizer::layout::identity(language).title},
        {"coresizer_desktop_id", coresizer::layout::identity(language).desktopFileName},
        {"coresizer_main_caption", coresizerMain.caption},
        {"coresizer_main_size", sizeOf(coresizerMain)},
    };
    EXPECT_EQ(namesFile(language), tables) << texts::languageCode(language);
  }
}

}  // namespace
