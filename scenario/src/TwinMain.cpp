#include "scenario/TwinMain.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

#include "scenario/ScenarioText.h"

namespace scenario {
namespace {

std::string usage(const Twin& twin) {
  std::string text;
  text += "Usage: ";
  text += twin.name;
  text += " [--help | --version] < SCENARIO\n";
  text += "Runs a scenario (one event per line) through ";
  text += twin.purpose;
  text +=
      "\nand prints one line for every window operation they perform.\n"
      "  --help     print this text\n"
      "  --version  print the version\n";
  return text;
}

// Prints `text` on standard output; a failed write is reported like one of a run.
int print(const Twin& twin, const std::string& text) {
  errno = 0;
  if (!(std::cout << text << std::flush)) {
    return streamFailure(std::cerr, twin.name, "cannot write standard output", errno);
  }
  return kExitDone;
}

}  // namespace

int twinMain(int argc, char** argv, const Twin& twin, const LineHandler& handle) {
  // Writing into a closed pipe then fails like any other write instead of ending
  // the process without a word.
  std::signal(SIGPIPE, SIG_IGN);
  std::ios::sync_with_stdio(false);

  if (argc == 2 && std::string_view(argv[1]) == "--help") return print(twin, usage(twin));
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    return print(twin, std::string(twin.name) + " " + CALC_VERSION + "\n");
  }
  if (argc > 1) {
    // The first argument that is not alone and known.
    const std::string_view first(argv[1]);
    const bool firstKnown = first == "--help" || first == "--version";
    const std::string_view refused = firstKnown ? std::string_view(argv[2]) : first;
    std::cerr << twin.name << ": unknown argument: " << echoText(refused) << '\n'
              << usage(twin) << std::flush;
    return kExitRefused;
  }
  errno = 0;
  const int code = runScenario(std::cin, std::cout, std::cerr, twin.name, handle);
  // Where std::cin reads through the C library's stdin (libc++, as in the
  // WebAssembly build), a read error ends the input like its end does and leaves
  // std::cin good: stdin's own error flag tells the two apart.
  if (code == kExitDone && std::ferror(stdin)) {
    return streamFailure(std::cerr, twin.name, "cannot read standard input", errno);
  }
  return code;
}

}  // namespace scenario
