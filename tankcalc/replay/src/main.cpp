// tankcalc-replay: runs a scenario from standard input through the dialogs'
// handlers and prints every window operation they perform.
#include <iostream>

#include "ReplaySession.h"
#include "ScenarioLine.h"
#include "replay/ScenarioRunner.h"

int main() {
  using namespace tankcalc::replay;
  std::ios::sync_with_stdio(false);
  ReplaySession session;
  return scenario::runScenario(std::cin, std::cout, std::cerr, "tankcalc-replay",
                               [&session](std::string_view line, std::string& output) {
                                 const auto event = parseScenarioLine(line);
                                 if (!event) return false;
                                 session.run(*event, output);
                                 return true;
                               });
}
