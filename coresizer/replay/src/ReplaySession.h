// The twin's window: field texts and the radio selection, with every window
// operation of the handlers printed as a line.
#pragma once

#include <array>
#include <string>

#include "ScenarioLine.h"
#include "coresizer/Transformer.h"
#include "coresizer/TransformerWindow.h"

namespace coresizer::replay {

class ReplaySession : private TransformerWindow {
 public:
  ReplaySession();
  // Runs one event and appends its output lines to `output`.
  void run(const ScenarioEvent& event, std::string& output);

 private:
  std::string fieldText(int edit) const override;
  void setFieldText(int edit, const std::string& text) override;
  bool isRadioSelected(int radio) const override;
  void showMessage(const std::string& text) override;
  void showError(const std::string& text) override;

  void type(int edit, const std::string& text);
  void dump();

  Transformer transformer_;
  std::array<std::string, kFieldCount + 1> fields_;  // [0] unused
  int selectedRadio_ = 1;
  std::string* output_ = nullptr;
};

}  // namespace coresizer::replay
