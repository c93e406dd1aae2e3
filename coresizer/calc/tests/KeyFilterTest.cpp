#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "coresizer/KeyFilter.h"
#include "coresizer/Utf8.h"

namespace coresizer {
namespace {

struct KeyRow {
  const char* fieldText;
  char32_t typed;
  char32_t separator;
  std::optional<char32_t> passed;
};

TEST(FilterKey, Cases) {
  const KeyRow rows[] = {
      {"", U'0', U',', U'0'},
      {"12", U'9', U',', U'9'},
      {"1,5", U'\b', U',', U'\b'},
      {"", U'.', U',', U','},
      {"12", U',', U',', U','},
      {"1,5", U',', U',', std::nullopt},  // one comma only, wherever it stands
      {"1,5", U'.', U',', std::nullopt},
      {",", U'.', U',', std::nullopt},
      {"12", U'a', U',', std::nullopt},
      {"12", U' ', U',', std::nullopt},
      {"12", U'-', U',', std::nullopt},
      {"12", U'+', U',', std::nullopt},
      {"12", U'E', U',', std::nullopt},
      {"12", U'e', U',', std::nullopt},
      {"12", U'Ж', U',', std::nullopt},
      {"12", U'\r', U',', std::nullopt},      // Enter
      {"12", U'\x1B', U',', std::nullopt},    // Escape
      {"12", U'\x01', U',', std::nullopt},    // Ctrl+A
      {"12", U'\x16', U',', std::nullopt},    // Ctrl+V
      {"12", U'\u0660', U',', std::nullopt},  // an Arabic-Indic digit
      // Under a "." locale both marks become "." and a field takes one of them.
      {"", U',', U'.', U'.'},
      {"3", U'.', U'.', U'.'},
      {"3.1", U',', U'.', std::nullopt},
      {"3.1", U'.', U'.', std::nullopt},
      {"3,1", U'.', U'.', U'.'},  // a pasted comma is not the separator there
  };
  for (const KeyRow& row : rows) {
    SCOPED_TRACE(std::string(row.fieldText) + " + U+" + std::to_string(row.typed));
    EXPECT_EQ(FilterKey(row.fieldText, row.typed, row.separator), row.passed);
  }
}

// The per-key path: FilterKey for each character against the text as the ones
// before it left it, the let-through ones inserted (backspace as a character).
std::u32string filteredKeyByKey(const std::string& text, std::u32string_view typed,
                                char32_t separator) {
  std::u32string passed;
  for (const char32_t key : typed) {
    std::string seen = text;
    for (const char32_t c : passed) seen += encodeUtf8(c);
    if (const auto out = FilterKey(seen, key, separator)) passed += *out;
  }
  return passed;
}

// The per-key path of typing at the end: a let-through backspace removes the last character.
std::string typedKeyByKey(std::string text, std::u32string_view keys, char32_t separator) {
  for (const char32_t key : keys) {
    const auto out = FilterKey(text, key, separator);
    if (!out) continue;
    if (*out == kBackspace) {
      dropLastCodePoint(text);
    } else {
      text += encodeUtf8(*out);
    }
  }
  return text;
}

struct RunRow {
  const char* fieldText;
  std::u32string_view typed;
  char32_t separator;
  std::u32string_view passed;  // FilterKeys
  const char* typedText;       // TypeKeys
};

TEST(FilterKeys, Cases) {
  const RunRow rows[] = {
      {"", U"", U',', U"", ""},
      {"", U"12.5", U',', U"12,5", "12,5"},
      {"", U"1.2.3", U',', U"1,23", "1,23"},
      {"", U"1,2,3", U',', U"1,23", "1,23"},
      {"7", U"1 2-3e4", U',', U"1234", "71234"},
      {"1,5", U".5,5", U',', U"55", "1,555"},
      {"15", U"\b.", U',', U"\b,", "1,"},
      // A backspace in one event is a character: the separator it would take away stays.
      {"1", U",\b,", U',', U",\b", "1,"},
      {"1,", U"\b\b.", U',', U"\b\b", ","},
      {"", U"\b\b9", U',', U"\b\b9", "9"},
      {"",
       U"Ж1\x1B"
       U"2\r",
       U',', U"12", "12"},
      {"3", U",.", U'.', U".", "3."},
      {"3,1", U".", U'.', U".", "3,1."},  // a pasted comma is not the separator there
      {"2\u066B5", U",1", U'\u066B', U"1", "2\u066B51"},
      {"2\u066B", U"\b.", U'\u066B', U"\b", "2\u066B"},
      {"2\u066B", U"\b\b.", U'\u066B', U"\b\b", "\u066B"},
  };
  for (const RunRow& row : rows) {
    SCOPED_TRACE(::testing::Message() << "row " << (&row - rows) << ", field " << row.fieldText);
    EXPECT_EQ(FilterKeys(row.fieldText, row.typed, row.separator), row.passed);
    EXPECT_EQ(FilterKeys(row.fieldText, row.typed, row.separator),
              filteredKeyByKey(row.fieldText, row.typed, row.separator));
    std::string text = row.fieldText;
    TypeKeys(text, row.typed, row.separator);
    EXPECT_EQ(text, row.typedText);
    EXPECT_EQ(text, typedKeyByKey(row.fieldText, row.typed, row.separator));
  }
}

// Random field texts (pasted: any characters, malformed bytes too) and random runs of
// keys, weighted towards the marks and backspace: the whole-run filters give what the
// filter key by key gives.
TEST(FilterKeys, SameAsKeyByKey) {
  std::mt19937 random(20270104);
  const char32_t keys[] = {U'0', U'5', U'9', U',', U'.',      U'\b',     U'\b', U',',
                           U'.', U'a', U' ', U'-', U'\u066B', U'\u20AC', U'\r'};
  const std::string pieces[] = {"1",    ",", ".", "\xD9\xAB", "\xD9", "\xAB", "\xE2\x82\xAC",
                                "\x80", "x", " "};
  const char32_t separators[] = {U',', U'.', U'\u066B'};
  for (int round = 0; round < 4000; ++round) {
    std::string field;
    for (int n = std::uniform_int_distribution<int>(0, 6)(random); n > 0; --n)
      field += pieces[random() % std::size(pieces)];
    std::u32string typed;
    for (int n = std::uniform_int_distribution<int>(0, 24)(random); n > 0; --n)
      typed += keys[random() % std::size(keys)];
    const char32_t separator = separators[random() % std::size(separators)];
    SCOPED_TRACE(::testing::Message() << "round " << round);
    ASSERT_EQ(FilterKeys(field, typed, separator), filteredKeyByKey(field, typed, separator));
    std::string text = field;
    TypeKeys(text, typed, separator);
    ASSERT_EQ(text, typedKeyByKey(field, typed, separator));
  }
}

}  // namespace
}  // namespace coresizer
