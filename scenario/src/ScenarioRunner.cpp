#include "scenario/ScenarioRunner.h"

#include <cerrno>
#include <cstring>
#include <istream>
#include <ostream>

#include "scenario/ScenarioLines.h"
#include "scenario/ScenarioText.h"

namespace scenario {
namespace {

int writeFailure(std::ostream& err, std::string_view program) {
  return streamFailure(err, program, "cannot write standard output", errno);
}

}  // namespace

int streamFailure(std::ostream& err, std::string_view program, std::string_view what, int error) {
  err << program << ": " << what;
  if (error != 0) err << ": " << std::strerror(error);
  err << '\n' << std::flush;
  return kExitIoFailure;
}

int runScenario(std::istream& in, std::ostream& out, std::ostream& err, std::string_view program,
                const LineHandler& handle) {
  std::string line;
  std::string output;
  errno = 0;
  for (long lineNumber = 1; readLine(in, line); ++lineNumber) {
    if (!holdsEvent(line)) continue;
    output.clear();
    if (!handle(line, output)) {
      if (!out.flush()) return writeFailure(err, program);
      err << program << ": line " << lineNumber << ": cannot understand: " << echoText(line)
          << '\n';
      return kExitRefused;
    }
    if (!out.write(output.data(), static_cast<std::streamsize>(output.size()))) {
      return writeFailure(err, program);
    }
  }
  if (in.bad()) {
    const int error = errno;
    out.flush();
    return streamFailure(err, program, "cannot read standard input", error);
  }
  if (!out.flush()) return writeFailure(err, program);
  return kExitDone;
}

}  // namespace scenario
