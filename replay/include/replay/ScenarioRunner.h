// The main loop of a replay twin: one scenario line after another from `in`.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace scenario {

// Handles one line (without its line end), appending the printed lines to
// `output`; false when the line is not understood.
using LineHandler = std::function<bool(std::string_view line, std::string& output)>;

// Runs every line through `handle` and writes its output. A line that is not
// understood is reported on `err` with its number, and the run stops there with
// exit code 2; otherwise the exit code is 0.
int runScenario(std::istream& in, std::ostream& out, std::ostream& err, std::string_view program,
                const LineHandler& handle);

}  // namespace scenario
