// The main loop of a replay twin: one scenario line after another from `in`.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace scenario {

// Handles one event line (without its line end), appending the printed lines to
// `output`; false when the line is not understood.
using LineHandler = std::function<bool(std::string_view line, std::string& output)>;

// Exit codes of a twin.
inline constexpr int kExitDone = 0;       // after the last line, also when handlers failed
inline constexpr int kExitIoFailure = 1;  // standard input or output failed
inline constexpr int kExitRefused = 2;    // a line or an argument not understood

// Reports a failed standard stream on `err` in one line, "PROGRAM: WHAT", with the
// system's reason for `error` when it left one (nonzero), and gives kExitIoFailure.
int streamFailure(std::ostream& err, std::string_view program, std::string_view what, int error);

// Runs every event line through `handle` (empty lines and comments are skipped)
// and writes its output. A line that is not understood is reported on `err` with
// its number, and the run stops there. A read error of `in` or a write error of
// `out` ends the run with one line on `err`.
int runScenario(std::istream& in, std::ostream& out, std::ostream& err, std::string_view program,
                const LineHandler& handle);

}  // namespace scenario
