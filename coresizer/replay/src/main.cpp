// coresizer-replay: runs a scenario from standard input through the transformer
// handlers and prints every window operation they perform.
#include <iostream>
#include <string>

#include "ReplaySession.h"
#include "ScenarioLine.h"
#include "TextEscapes.h"

int main() {
  using namespace coresizer::replay;
  std::ios::sync_with_stdio(false);
  ReplaySession session;
  std::string line;
  std::string output;
  for (long lineNumber = 1; std::getline(std::cin, line); ++lineNumber) {
    if (!line.empty() && line.back() == '\r') line.pop_back();  // CRLF line ends
    const auto event = parseScenarioLine(line);
    if (!event) {
      std::cout << std::flush;
      std::cerr << "coresizer-replay: line " << lineNumber
                << ": cannot understand: " << escapeText(line) << '\n';
      return 2;
    }
    output.clear();
    session.run(*event, output);
    std::cout << output;
  }
  std::cout << std::flush;
  return 0;
}
