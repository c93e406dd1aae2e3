// The state of a replay run, as in the window program: every dialog's field texts
// and Button1 caption, from their designed texts on.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ScenarioLine.h"
#include "tankcalc/Dialogs.h"

namespace tankcalc::replay {

class ReplaySession {
 public:
  ReplaySession();

  // Runs one event and appends its output lines, each ending in a line feed.
  void run(const ScenarioEvent& event, std::string& output);

 private:
  struct DialogState {
    std::vector<std::string> edits;
    std::string caption;
  };
  DialogState& dialog(int form) { return dialogs_[static_cast<std::size_t>(form - kFirstDialog)]; }

  std::array<DialogState, kLastDialog - kFirstDialog + 1> dialogs_;
};

}  // namespace tankcalc::replay
