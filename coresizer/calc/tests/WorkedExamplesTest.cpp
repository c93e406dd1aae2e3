// The worked examples of the transformer window are one table: the replay scenario
// and the output it gives. Here the scenario runs through the handlers over one
// design record and a recording window, with no twin in between, and every event
// must print its expected lines.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "RecordDump.h"
#include "ScenarioLine.h"
#include "TransformerSession.h"
#include "coresizer/Utf8.h"
#include "scenario/ScenarioLines.h"
#include "scenario/ScenarioText.h"
#include "texts/Texts.h"

namespace coresizer::testing {
namespace {

using replay::ScenarioEvent;

std::vector<std::string> linesOf(const char* path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; scenario::readLine(in, line);) lines.push_back(line);
  if (lines.empty()) ADD_FAILURE() << "nothing read from " << path;
  return lines;
}

// A recorded operation ("write Edit12 12", "message TEXT") as the twins print it.
std::string printedLine(const std::string& operation) {
  const std::size_t blank = operation.find(' ');
  std::string kind = operation.substr(0, blank);
  std::string rest = operation.substr(blank + 1);
  if (kind == "write") {
    const std::size_t field = rest.find(' ');
    return kind + "\t" + rest.substr(0, field) + "\t" +
           scenario::escapeText(rest.substr(field + 1));
  }
  return kind + "\t" + scenario::escapeText(rest);
}

// The lines one event prints.
std::vector<std::string> run(TransformerSession& session, const ScenarioEvent& event) {
  Operations operations;
  switch (event.kind) {
    case ScenarioEvent::Kind::Separator:
      session.transformer.setDecimalSeparator(event.separator);
      break;
    case ScenarioEvent::Kind::Core: session.core(event.number); break;
    case ScenarioEvent::Kind::Set: session.put(event.edit, event.text); break;
    case ScenarioEvent::Kind::Type: session.type(event.edit, decodeUtf8(event.text)); break;
    case ScenarioEvent::Kind::Exit: operations = session.exit(event.edit); break;
    case ScenarioEvent::Kind::Click:
      operations = event.number == 2 ? session.compute() : session.clear();
      break;
    case ScenarioEvent::Kind::Get:
      return {"text\tEdit" + std::to_string(event.edit) + "\t" +
              scenario::escapeText(session.text(event.edit))};
    case ScenarioEvent::Kind::Dump: {
      std::vector<std::string> lines;
      std::istringstream dump(replay::recordDump(session.state()));
      for (std::string line; std::getline(dump, line);) lines.push_back(line);
      return lines;
    }
  }
  std::vector<std::string> lines;
  for (const std::string& operation : operations) lines.push_back(printedLine(operation));
  return lines;
}

TEST(WorkedExamples, EveryEventPrintsItsExpectedLines) {
  const std::vector<std::string> scenarioLines = linesOf(WORKED_EXAMPLES_SCENARIO);
  const std::vector<std::string> expected = linesOf(WORKED_EXAMPLES_EXPECTED);
  TransformerSession session;
  std::size_t next = 0;
  for (std::size_t i = 0; i < scenarioLines.size(); ++i) {
    if (!scenario::holdsEvent(scenarioLines[i])) continue;
    const auto event = replay::parseScenarioLine(scenarioLines[i]);
    ASSERT_TRUE(event) << "line " << i + 1 << " not understood";
    const std::vector<std::string> printed = run(session, *event);
    const std::size_t count = std::min(printed.size(), expected.size() - next);
    const auto from = expected.begin() + static_cast<std::ptrdiff_t>(next);
    EXPECT_EQ(printed, std::vector<std::string>(from, from + static_cast<std::ptrdiff_t>(count)))
        << "worked-examples.scenario:" << i + 1 << " " << scenarioLines[i];
    next += count;
  }
  EXPECT_EQ(next, expected.size()) << "expected lines left over";
}

// The id whose Russian text is `russian`, if any.
std::optional<texts::TextId> russianTextId(std::string_view russian) {
  for (std::size_t i = 0; i < texts::kTextCount; ++i) {
    const auto id = static_cast<texts::TextId>(i);
    if (texts::text(id, texts::Language::Russian) == russian) return id;
  }
  return std::nullopt;
}

// The same examples in every language give the same numbers in every field; only the
// texts differ, each the language's text of the Russian one's id.
TEST(WorkedExamples, EveryLanguageWritesTheSameNumbers) {
  const std::vector<std::string> scenarioLines = linesOf(WORKED_EXAMPLES_SCENARIO);
  for (texts::Language language : texts::kLanguages) {
    TransformerSession russian;
    TransformerSession other;
    other.window.speak(language);
    for (std::size_t i = 0; i < scenarioLines.size(); ++i) {
      if (!scenario::holdsEvent(scenarioLines[i])) continue;
      const auto event = replay::parseScenarioLine(scenarioLines[i]);
      ASSERT_TRUE(event) << "line " << i + 1 << " not understood";
      const std::vector<std::string> shown = run(russian, *event);
      const std::vector<std::string> printed = run(other, *event);
      const std::string where = std::string(texts::languageCode(language)) +
                                ", worked-examples.scenario:" + std::to_string(i + 1);
      ASSERT_EQ(printed.size(), shown.size()) << where;
      for (std::size_t n = 0; n < shown.size(); ++n) {
        const std::size_t tab = shown[n].rfind('\t');
        const std::string head = shown[n].substr(0, tab + 1);
        const auto text = scenario::unescapeText(shown[n].substr(tab + 1));
        ASSERT_TRUE(text) << where;
        const auto id = russianTextId(*text);
        if (!id) {
          EXPECT_EQ(printed[n], shown[n]) << where;  // a number, or a fault text
          continue;
        }
        EXPECT_EQ(printed[n], head + scenario::escapeText(std::string(texts::text(*id, language))))
            << where;
      }
    }
  }
}

}  // namespace
}  // namespace coresizer::testing
