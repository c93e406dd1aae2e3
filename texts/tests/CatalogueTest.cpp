// The catalogues as the generator turned them into tables: every id has a text in
// every language, every translation translates the Russian text as it is now, and the
// ids are found by their names.
#include <gtest/gtest.h>

#include <string>

#include "texts/CatalogueData.h"
#include "texts/Texts.h"

namespace texts {
namespace {

std::string idName(std::size_t index) { return std::string(kTextIdNames.at(index)); }

TEST(Catalogue, EveryIdHasATextInEveryLanguage) {
  for (Language language : kLanguages) {
    const auto& table = *data::kTexts.at(static_cast<std::size_t>(language));
    for (std::size_t i = 0; i < kTextCount; ++i) {
      EXPECT_NE(table[i].data(), nullptr)
          << languageCode(language) << ".po has no text for " << idName(i);
      EXPECT_FALSE(table[i].empty()) << languageCode(language) << ": " << idName(i);
    }
  }
}

// A translation whose msgid is not the Russian text any more translates a text the
// programs no longer show.
TEST(Catalogue, EveryTranslationIsOfTheRussianTextAsItIs) {
  const auto& russian = *data::kTexts.at(static_cast<std::size_t>(Language::Russian));
  for (Language language : kLanguages) {
    const auto& sources = *data::kSources.at(static_cast<std::size_t>(language));
    for (std::size_t i = 0; i < kTextCount; ++i) {
      EXPECT_EQ(sources[i], russian[i]) << languageCode(language) << ".po, " << idName(i);
    }
  }
}

TEST(Catalogue, IdsAreFoundByTheirNames) {
  for (std::size_t i = 0; i < kTextCount; ++i) {
    const auto id = textIdNamed(kTextIdNames[i]);
    ASSERT_TRUE(id.has_value()) << idName(i);
    EXPECT_EQ(static_cast<std::size_t>(*id), i);
    EXPECT_EQ(textIdName(*id), kTextIdNames[i]);
  }
  EXPECT_FALSE(textIdNamed("tankcalc.form7.caption").has_value());
}

TEST(Catalogue, TextsKeepTheirBytes) {
  // Latin I among the Cyrillic, doubled blanks, escaped quotes and line breaks.
  EXPECT_EQ(text(TextId::coresizer_form1_bitBtn4, Language::Russian), "ВЬ\x49ХОД");
  EXPECT_EQ(text(TextId::coresizer_form1_label20, Language::Russian),
            "Введите  необходимые  данны :");
  EXPECT_EQ(text(TextId::coresizer_message_sideZero, Language::English),
            "Enter values of \"a\" and \"b\" other than zero!");
  EXPECT_EQ(text(TextId::tankcalc_form1_memo1, Language::Russian).substr(0, 7), "     \xD0\xAD");
  EXPECT_EQ(text(TextId::tankcalc_form2_result, Language::English), "Inductance: ");
}

}  // namespace
}  // namespace texts
