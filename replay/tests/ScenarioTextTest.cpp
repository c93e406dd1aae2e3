#include <gtest/gtest.h>

#include <sstream>

#include "replay/ScenarioRunner.h"
#include "replay/ScenarioText.h"

namespace scenario {
namespace {

struct EscapeCase {
  std::string text;
  std::string word;
};

TEST(ScenarioText, OutputEscapesRoundTrip) {
  const EscapeCase cases[] = {
      {"plain ё", "plain ё"},
      {"a\tb", "a\\tb"},
      {"\n\r\\", "\\n\\r\\\\"},
      {"\b\x1B", "\\b\\e"},
      {std::string("\0\x1F\x7F", 3), "\\x00\\x1F\\x7F"},
      {"a\tb\nc\rd\\e\b\x1B\x01\x7F Ж ", "a\\tb\\nc\\rd\\\\e\\b\\e\\x01\\x7F Ж "}};
  for (const auto& c : cases) {
    EXPECT_EQ(escapeText(c.text), c.word);
    EXPECT_EQ(unescapeText(c.word), c.text);
  }
}

TEST(ScenarioText, BrokenEscapesAreRefused) {
  for (const char* word : {"\\", "a\\q", "\\x4", "\\x80", "\\xg1", "\\x"}) {
    EXPECT_FALSE(unescapeText(word).has_value()) << word;
  }
}

TEST(ScenarioText, SplitsAtEveryTab) {
  EXPECT_EQ(splitWords("set\tEdit1\t"), (std::vector<std::string_view>{"set", "Edit1", ""}));
  EXPECT_EQ(splitWords("dump"), (std::vector<std::string_view>{"dump"}));
}

TEST(ScenarioRunner, StopsAtTheFirstLineNotUnderstood) {
  std::istringstream in("good\r\nbad\tline\ngood\n");
  std::ostringstream out, err;
  const int code = runScenario(in, out, err, "twin", [](std::string_view line, std::string& o) {
    if (line != "good") return false;
    o += "ok\n";
    return true;
  });
  EXPECT_EQ(code, 2);
  EXPECT_EQ(out.str(), "ok\n");
  EXPECT_EQ(err.str(), "twin: line 2: cannot understand: bad\\tline\n");
}

TEST(ScenarioRunner, EndsWithZeroAfterTheLastLine) {
  std::istringstream in("good\ngood");
  std::ostringstream out, err;
  const int code = runScenario(in, out, err, "twin", [](std::string_view, std::string& o) {
    o += "ok\n";
    return true;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(out.str(), "ok\nok\n");
  EXPECT_TRUE(err.str().empty());
}

}  // namespace
}  // namespace scenario
