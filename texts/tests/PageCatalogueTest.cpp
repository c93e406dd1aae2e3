// A page's own text table in place of the catalogues': linked with the English
// texts that tests/page-texts.txt selects, it gives exactly those, letter for letter
// as the catalogue has them, and stops at any other text or language.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "texts/PageCatalogue.h"
#include "texts/Texts.h"

namespace texts {
namespace {

// The catalogue's own English text, from the tables the page's module leaves out.
constexpr std::string_view catalogueEnglish(TextId id) {
  return data::kTexts.at(static_cast<std::size_t>(Language::English))
      ->at(static_cast<std::size_t>(id));
}

std::set<std::string> selectedNames() {
  const std::regex selection(R"(fault\.[a-z][A-Za-z0-9]*|tankcalc\.form[a-z0-9]*\.result)");
  std::set<std::string> names;
  for (const std::string_view name : kTextIdNames) {
    if (std::regex_match(name.begin(), name.end(), selection)) names.emplace(name);
  }
  return names;
}

TEST(PageCatalogue, HoldsExactlyTheSelectedIdsOfItsLanguage) {
  EXPECT_EQ(page::kTable.language, "en");
  std::set<std::string> names;
  for (const page::Entry& entry : page::kTable.entries) names.emplace(textIdName(entry.id));
  EXPECT_EQ(names, selectedNames());
  EXPECT_EQ(names.size(), page::kTable.entries.size()) << "an id twice";
  EXPECT_EQ(names.size(), 4U + 5U);  // four faults, the results of Form2 to Form6
}

TEST(PageCatalogue, GivesEachSelectedTextAsTheCatalogueHasIt) {
  for (const std::string& name : selectedNames()) {
    const TextId id = *textIdNamed(name);
    const std::string_view shown = text(id, Language::English);
    EXPECT_EQ(shown, catalogueEnglish(id)) << name;
    EXPECT_EQ(shown.data()[shown.size()], '\0') << name;
  }
  EXPECT_EQ(text(TextId::fault_notANumber, Language::English),
            "'%s' is not a valid floating point value");
}

TEST(PageCatalogueDeathTest, StopsAtATextItLacks) {
  EXPECT_DEATH(text(TextId::tankcalc_form2_result_unit, Language::English), "");
  EXPECT_DEATH(text(TextId::coresizer_message_sideZero, Language::English), "");
}

TEST(PageCatalogueDeathTest, StopsAtAnotherLanguage) {
  EXPECT_DEATH(text(TextId::fault_overflow, Language::Russian), "");
}

}  // namespace
}  // namespace texts
