// Feeds arbitrary bytes as field texts through Button1Click of every dialog, and
// as a scenario through the replay line handling. Every click must end in exactly
// one window operation, and every caption must keep to 70 characters.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ReplaySession.h"
#include "ScenarioLine.h"
#include "scenario/ScenarioLines.h"
#include "scenario/ScenarioText.h"
#include "tankcalc/CalculationProtocol.h"
#include "tankcalc/Dialogs.h"
#include "tankcalc/ResultCaption.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

class CountingWindow : public tankcalc::DialogWindow {
 public:
  explicit CountingWindow(const std::vector<std::string>& fields) : fields_(fields) {}
  std::string editText(int edit) const override {
    check(edit >= 1 && static_cast<std::size_t>(edit) <= fields_.size());
    return fields_[static_cast<std::size_t>(edit - 1)];
  }
  void setButtonCaption(const std::string& caption) override {
    ++operations;
    check(tankcalc::characterCount(caption) <= tankcalc::kMaxCaptionLength);
  }
  void showMessage(const std::string& text) override {
    ++operations;
    check(text == texts::text(texts::TextId::tankcalc_message_invalidValue, language()));
  }
  void showError(const std::string& text) override {
    ++operations;
    check(text == tankcalc::faultText(ext::Fault::Overflow) ||
          text == tankcalc::faultText(ext::Fault::DivideByZero) ||
          text == tankcalc::faultText(ext::Fault::Invalid));
  }
  int operations = 0;

 private:
  const std::vector<std::string>& fields_;
};

// Line-feed separated parts of the input are the field texts; missing ones are "1".
void clickEveryDialog(std::string_view input) {
  std::vector<std::string> fields;
  for (std::size_t start = 0; fields.size() < 4;) {
    const std::size_t end = input.find('\n', start);
    if (start <= input.size()) fields.emplace_back(input.substr(start, end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  fields.resize(4, "1");
  for (int form = tankcalc::kFirstDialog; form <= tankcalc::kLastDialog; ++form) {
    CountingWindow window(fields);
    tankcalc::button1Click(form, window);
    check(window.operations == 1);
  }
}

void replayScenario(std::string_view input) {
  using tankcalc::replay::ScenarioEvent;
  tankcalc::replay::ReplaySession session;
  std::istringstream in{std::string(input)};
  std::string output;
  for (std::string line; scenario::readLine(in, line);) {
    if (!scenario::holdsEvent(line)) continue;
    const auto event = tankcalc::replay::parseScenarioLine(line);
    if (!event) return;  // the twin stops at a line it does not understand
    output.clear();
    session.run(*event, output);
    const std::size_t lines =
        static_cast<std::size_t>(std::count(output.begin(), output.end(), '\n'));
    const bool printsOne = event->kind == ScenarioEvent::Kind::Click ||
                           event->kind == ScenarioEvent::Kind::Get ||
                           event->kind == ScenarioEvent::Kind::Caption;
    check(lines == (printsOne ? 1u : 0u));
  }
}

void escapesRoundTrip(std::string_view input) {
  const auto back = scenario::unescapeText(scenario::escapeText(input));
  check(back.has_value() && *back == input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  clickEveryDialog(input);
  replayScenario(input);
  escapesRoundTrip(input);
  return 0;
}
