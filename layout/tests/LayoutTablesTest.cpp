// The layout tables of both programs are sound as data, whatever front end reads
// them: names unique, parents before children, tab stops in one order, pictures
// present under assets/, every control inside its parent's client area.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "coresizer/layout/Windows.h"
#include "layout/WindowLayout.h"
#include "tankcalc/layout/Windows.h"
#include "texts/Texts.h"

namespace {

using layout::ControlKind;
using layout::ControlRow;
using layout::WindowLayout;

struct Program {
  std::string program;  // also the folder of its pictures under assets/
  std::string name;     // program_language
  std::span<const WindowLayout> windows;
};

// Each program's tables in each language.
std::vector<Program> programs() {
  std::vector<Program> all;
  for (texts::Language language : texts::kLanguages) {
    const std::string code(texts::languageCode(language));
    all.push_back({"tankcalc", "tankcalc_" + code, tankcalc::layout::windows(language)});
    all.push_back({"coresizer", "coresizer_" + code, coresizer::layout::windows(language)});
  }
  return all;
}

bool isContainer(ControlKind kind) { return kind == ControlKind::Panel; }

// The area in which a parent's children are placed: a panel's border is one pixel.
layout::Place clientArea(const ControlRow& parent) {
  return {0, 0, parent.place.width - 2, parent.place.height - 2};
}

class LayoutTables : public testing::TestWithParam<Program> {};

TEST_P(LayoutTables, WindowNamesAreUniqueAndEveryWindowHasControls) {
  std::set<std::string> names;
  for (const WindowLayout& window : GetParam().windows) {
    EXPECT_TRUE(names.insert(window.name).second) << window.name;
    EXPECT_FALSE(window.controls.empty()) << window.name;
    EXPECT_GT(window.width, 0);
    EXPECT_GT(window.height, 0);
    EXPECT_GT(window.fontPixels, 0);
  }
}

TEST_P(LayoutTables, ControlNamesAreUniqueAndParentsComeFirst) {
  for (const WindowLayout& window : GetParam().windows) {
    std::map<std::string, const ControlRow*> earlier;
    for (const ControlRow& row : window.controls) {
      if (*row.parent) {
        const auto parent = earlier.find(row.parent);
        ASSERT_NE(parent, earlier.end()) << window.name << "." << row.name;
        EXPECT_TRUE(isContainer(parent->second->kind)) << window.name << "." << row.name;
      }
      EXPECT_TRUE(earlier.emplace(row.name, &row).second) << window.name << "." << row.name;
    }
  }
}

TEST_P(LayoutTables, TabOrderIsOneSequencePerParentAndTheActiveControlIsInIt) {
  for (const WindowLayout& window : GetParam().windows) {
    std::map<std::string, std::set<int>> orders;
    bool activeFound = !*window.activeControl;
    for (const ControlRow& row : window.controls) {
      if (row.tabOrder < 0) continue;
      EXPECT_TRUE(orders[row.parent].insert(row.tabOrder).second)
          << window.name << "." << row.name << " shares tab order " << row.tabOrder;
      if (std::string(row.name) == window.activeControl) activeFound = true;
    }
    for (const auto& [parent, order] : orders) {
      // 0, 1, 2, ... without a gap.
      EXPECT_EQ(*order.rbegin(), static_cast<int>(order.size()) - 1)
          << window.name << " " << parent;
    }
    EXPECT_TRUE(activeFound) << window.name << " opens with " << window.activeControl;
  }
}

TEST_P(LayoutTables, EveryPictureIsAnAssetFile) {
  for (const WindowLayout& window : GetParam().windows) {
    for (const ControlRow& row : window.controls) {
      if (!*row.picture) continue;
      const std::filesystem::path file = std::filesystem::path(ASSETS_DIR) / row.picture;
      EXPECT_TRUE(std::filesystem::is_regular_file(file)) << window.name << "." << row.name;
      EXPECT_EQ(std::string(row.picture).rfind(GetParam().program + "/", 0), 0u)
          << row.picture << " is not among " << GetParam().program << "'s assets";
    }
  }
}

TEST_P(LayoutTables, EveryControlLiesInsideItsParent) {
  for (const WindowLayout& window : GetParam().windows) {
    std::map<std::string, layout::Place> areas{{"", {0, 0, window.width, window.height}}};
    for (const ControlRow& row : window.controls) {
      const layout::Place area = areas.at(row.parent);
      const layout::Place& place = row.place;
      EXPECT_TRUE(place.left >= 0 && place.top >= 0 && place.width > 0 && place.height > 0 &&
                  place.left + place.width <= area.width && place.top + place.height <= area.height)
          << window.name << "." << row.name;
      if (isContainer(row.kind)) areas[row.name] = clientArea(row);
    }
  }
}

TEST_P(LayoutTables, OnlyEditBoxesAreReadOnlyOrSelectTheirText) {
  for (const WindowLayout& window : GetParam().windows) {
    for (const ControlRow& row : window.controls) {
      if (row.kind == ControlKind::Edit) continue;
      EXPECT_FALSE(row.readOnly || row.autoSelect) << window.name << "." << row.name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, LayoutTables, testing::ValuesIn(programs()),
                         [](const auto& info) { return info.param.name; });

// A language changes the texts and nothing else: every window and control has the
// Russian table's name, kind, parent, place, font, colours, tab order, picture and
// flags, and a text wherever the Russian table has one.
TEST(LayoutTablesInEveryLanguage, OnlyTheTextsDiffer) {
  const auto sameBesidesTexts = [](const ControlRow& a, const ControlRow& b) {
    return std::string(a.name) == b.name && a.kind == b.kind && std::string(a.parent) == b.parent &&
           a.place.left == b.place.left && a.place.top == b.place.top &&
           a.place.width == b.place.width && a.place.height == b.place.height &&
           a.font.pixels == b.font.pixels && a.font.style == b.font.style && a.colour == b.colour &&
           a.background == b.background && a.tabOrder == b.tabOrder &&
           std::string(a.picture) == b.picture && a.readOnly == b.readOnly &&
           a.autoSelect == b.autoSelect && (*a.text == '\0') == (*b.text == '\0') &&
           (*a.hint == '\0') == (*b.hint == '\0') &&
           (*a.accessibleName == '\0') == (*b.accessibleName == '\0');
  };
  using Tables = std::span<const WindowLayout> (*)(texts::Language);
  for (const Tables tables :
       {Tables{tankcalc::layout::windows}, Tables{coresizer::layout::windows}}) {
    const auto russian = tables(texts::Language::Russian);
    for (texts::Language language : texts::kLanguages) {
      const auto other = tables(language);
      ASSERT_EQ(other.size(), russian.size());
      for (std::size_t w = 0; w < russian.size(); ++w) {
        const WindowLayout& a = russian[w];
        const WindowLayout& b = other[w];
        EXPECT_STREQ(a.name, b.name);
        EXPECT_EQ(a.position, b.position);
        EXPECT_EQ(a.left, b.left);
        EXPECT_EQ(a.top, b.top);
        EXPECT_EQ(a.width, b.width);
        EXPECT_EQ(a.height, b.height);
        EXPECT_EQ(a.fontPixels, b.fontPixels);
        EXPECT_STREQ(a.activeControl, b.activeControl);
        EXPECT_NE(*b.caption, '\0') << b.name;
        ASSERT_EQ(a.controls.size(), b.controls.size()) << a.name;
        for (std::size_t c = 0; c < a.controls.size(); ++c) {
          EXPECT_TRUE(sameBesidesTexts(a.controls[c], b.controls[c]))
              << texts::languageCode(language) << " " << a.name << "." << a.controls[c].name;
        }
      }
    }
  }
}

// The dialogs are found by their form number and listed after the main window.
TEST(TankcalcWindows, MainWindowFirstThenTheDialogsInOrder) {
  const auto windows = tankcalc::layout::windows();
  ASSERT_EQ(windows.size(), 6u);
  EXPECT_STREQ(windows[0].name, "Form1");
  for (int form = 2; form <= 6; ++form) {
    const WindowLayout& dialog = tankcalc::layout::dialog(form);
    EXPECT_EQ(&dialog, &tankcalc::layout::dialogs()[static_cast<std::size_t>(form - 2)]);
    EXPECT_EQ(std::string(windows[static_cast<std::size_t>(form - 1)].name),
              "Form" + std::to_string(form));
  }
  EXPECT_THROW(tankcalc::layout::dialog(7), std::out_of_range);
}

}  // namespace
