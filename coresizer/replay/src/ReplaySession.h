// The twin's window: field texts and the radio selection, with every window
// operation of the handlers printed as a line.
#pragma once

#include <string>

#include "ScenarioLine.h"
#include "coresizer/FieldTexts.h"
#include "coresizer/Transformer.h"
#include "coresizer/TransformerWindow.h"

namespace coresizer::replay {

class ReplaySession : private TransformerWindow {
 public:
  // Runs one event and appends its output lines to `output`.
  void run(const ScenarioEvent& event, std::string& output);

 private:
  std::string fieldText(int edit) const override;
  void setFieldText(int edit, const std::string& text) override;
  bool isRadioSelected(int radio) const override;
  void showMessage(const std::string& text) override;
  void showError(const std::string& text) override;

  Transformer transformer_;
  FieldTexts fields_;
  int selectedRadio_ = 1;
  std::string* output_ = nullptr;
};

}  // namespace coresizer::replay
