#include "replay/ScenarioRunner.h"

#include <istream>
#include <ostream>

#include "replay/ScenarioText.h"

namespace scenario {

int runScenario(std::istream& in, std::ostream& out, std::ostream& err, std::string_view program,
                const LineHandler& handle) {
  std::string line;
  std::string output;
  for (long lineNumber = 1; std::getline(in, line); ++lineNumber) {
    if (!line.empty() && line.back() == '\r') line.pop_back();  // CRLF line ends
    output.clear();
    if (!handle(line, output)) {
      out << std::flush;
      err << program << ": line " << lineNumber << ": cannot understand: " << escapeText(line)
          << '\n';
      return 2;
    }
    out << output;
  }
  out << std::flush;
  return 0;
}

}  // namespace scenario
