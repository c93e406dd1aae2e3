// The worked examples of the five dialogs are one table: the replay scenario and
// the output it gives. Here every event that prints runs through the calculation
// code alone, with no twin in between, and must print its expected lines.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "RecordingWindow.h"
#include "ScenarioLine.h"
#include "scenario/ScenarioLines.h"
#include "scenario/ScenarioText.h"
#include "tankcalc/Dialogs.h"
#include "tankcalc/ResultCaption.h"
#include "texts/Texts.h"

namespace tankcalc {
namespace {

using replay::ScenarioEvent;

// One event that prints, with what the dialog held before it and what it prints.
struct Example {
  long line = 0;
  ScenarioEvent event;
  std::vector<std::string> fields;  // the dialog's field texts
  std::string caption;              // Button1's caption
  std::vector<std::string> expected;
  std::string problem;  // what is wrong with the table itself, if anything
};

std::ostream& operator<<(std::ostream& os, const Example& e) {
  os << "worked-examples.scenario:" << e.line << " Form" << e.event.form;
  for (const auto& f : e.fields) os << " «" << f << "»";
  return os;
}

// A case that fails with what is wrong with the table at `line` (0: the whole table).
Example tableProblem(long line, std::string problem) {
  Example example;
  example.line = line;
  example.problem = std::move(problem);
  return example;
}

std::vector<std::string> linesOf(const char* path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; scenario::readLine(in, line);) lines.push_back(line);
  return lines;
}

// How many lines an event prints: a click one, a read one, a set none.
std::size_t printedLines(const ScenarioEvent& event) {
  return event.kind == ScenarioEvent::Kind::Set ? 0 : 1;
}

// Walks the scenario with its expected output beside it. The dialogs start with
// their designed texts; a caption shown in the expected output stays until the next.
// The examples are read before any test runs: what is wrong with the table becomes
// a case that fails.
std::vector<Example> loadExamples() {
  struct Dialog {
    std::vector<std::string> fields;
    std::string caption;
  };
  std::map<int, Dialog> dialogs;
  for (int form = kFirstDialog; form <= kLastDialog; ++form) {
    dialogs[form] = {std::vector<std::string>(static_cast<std::size_t>(fieldCount(form)), "0"),
                     invitationCaption(form)};
  }
  const std::vector<std::string> scenarioLines = linesOf(WORKED_EXAMPLES_SCENARIO);
  const std::vector<std::string> expected = linesOf(WORKED_EXAMPLES_EXPECTED);
  std::vector<Example> examples;
  if (scenarioLines.empty() || expected.empty()) {
    examples.push_back(tableProblem(
        0, "nothing read from " WORKED_EXAMPLES_SCENARIO " or " WORKED_EXAMPLES_EXPECTED));
  }
  std::size_t next = 0;
  for (std::size_t i = 0; i < scenarioLines.size(); ++i) {
    if (!scenario::holdsEvent(scenarioLines[i])) continue;
    const auto event = replay::parseScenarioLine(scenarioLines[i]);
    if (!event) {
      examples.push_back(tableProblem(static_cast<long>(i + 1), "not understood"));
      continue;
    }
    Dialog& dialog = dialogs[event->form];
    if (event->kind == ScenarioEvent::Kind::Set) {
      dialog.fields.at(static_cast<std::size_t>(event->edit - 1)) = event->text;
      continue;
    }
    Example example;
    example.line = static_cast<long>(i + 1);
    example.event = *event;
    example.fields = dialog.fields;
    example.caption = dialog.caption;
    for (std::size_t n = 0; n < printedLines(*event) && next < expected.size(); ++n) {
      example.expected.push_back(expected[next++]);
    }
    const std::string captionLine = "caption\tForm" + std::to_string(event->form) + "\t";
    if (event->kind == ScenarioEvent::Kind::Click && !example.expected.empty() &&
        example.expected.front().starts_with(captionLine)) {
      dialog.caption = *scenario::unescapeText(example.expected.front().substr(captionLine.size()));
    }
    examples.push_back(std::move(example));
  }
  if (next != expected.size()) {
    examples.push_back(
        tableProblem(0, "expected lines left over from line " + std::to_string(next + 1)));
  }
  return examples;
}

// The lines an event prints, in the twins' format, from the calculation code.
std::vector<std::string> printed(const Example& example) {
  const std::string form = "Form" + std::to_string(example.event.form);
  switch (example.event.kind) {
    case ScenarioEvent::Kind::Set: return {};
    case ScenarioEvent::Kind::Get:
      return {"text\t" + form + "\tEdit" + std::to_string(example.event.edit) + "\t" +
              scenario::escapeText(
                  example.fields.at(static_cast<std::size_t>(example.event.edit - 1)))};
    case ScenarioEvent::Kind::Caption:
      return {"caption\t" + form + "\t" + scenario::escapeText(example.caption)};
    case ScenarioEvent::Kind::Click: break;
  }
  testing::RecordingWindow window(example.fields);
  button1Click(example.event.form, window);
  std::vector<std::string> lines;
  for (const std::string& operation : window.operations()) {
    const std::size_t blank = operation.find(' ');
    const std::string kind = operation.substr(0, blank);
    const std::string text = scenario::escapeText(operation.substr(blank + 1));
    lines.push_back(kind == "caption" ? kind + "\t" + form + "\t" + text : kind + "\t" + text);
  }
  return lines;
}

class WorkedExample : public ::testing::TestWithParam<Example> {};

TEST_P(WorkedExample, PrintsItsExpectedLines) {
  ASSERT_EQ(GetParam().problem, "");
  EXPECT_EQ(printed(GetParam()), GetParam().expected);
}

// The result's digits as a caption shows them (the words carry none).
std::string digitsOf(const std::string& caption) {
  std::string digits;
  for (char c : caption) {
    if (c >= '0' && c <= '9') digits += c;
  }
  return digits;
}

// Every language gives the same outcome, and its caption, cut at 70 characters as
// the Russian one is, shows at least the Russian caption's digits.
TEST_P(WorkedExample, EveryLanguageShowsAtLeastTheRussianDigits) {
  ASSERT_EQ(GetParam().problem, "");
  if (GetParam().event.kind != ScenarioEvent::Kind::Click) return;
  testing::RecordingWindow russian(GetParam().fields);
  button1Click(GetParam().event.form, russian);
  ASSERT_EQ(russian.operations().size(), 1u);
  const std::string& shown = russian.operations()[0];
  for (texts::Language language : texts::kLanguages) {
    testing::RecordingWindow window(GetParam().fields, language);
    button1Click(GetParam().event.form, window);
    ASSERT_EQ(window.operations().size(), 1u) << texts::languageCode(language);
    const std::string& other = window.operations()[0];
    const std::string kind = shown.substr(0, shown.find(' '));
    ASSERT_EQ(other.substr(0, other.find(' ')), kind) << texts::languageCode(language);
    if (kind != "caption") continue;
    EXPECT_LE(characterCount(other.substr(8)), kMaxCaptionLength);
    EXPECT_TRUE(digitsOf(other).starts_with(digitsOf(shown)))
        << texts::languageCode(language) << ": " << other << " against " << shown;
  }
}

INSTANTIATE_TEST_SUITE_P(Scenario, WorkedExample, ::testing::ValuesIn(loadExamples()),
                         [](const ::testing::TestParamInfo<Example>& info) {
                           return "line" + std::to_string(info.param.line) + "_" +
                                  std::to_string(info.index);
                         });

}  // namespace
}  // namespace tankcalc
