// Random event sequences through the twin: the bytes are split into lines and
// every line the twin understands runs against one session, as a scenario would.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ReplaySession.h"
#include "ScenarioLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace coresizer::replay;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  ReplaySession session;
  std::string output;
  while (!input.empty()) {
    const std::size_t end = input.find('\n');
    const std::string_view line = input.substr(0, end);
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    // A line the twin refuses would stop the real run; here the next one goes on.
    if (const auto event = parseScenarioLine(line)) {
      output.clear();
      session.run(*event, output);
    }
  }
  return 0;
}
