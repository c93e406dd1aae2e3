// A TransformerWindow that holds the field texts and the radio selection and
// records every window operation the handlers perform.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "coresizer/FieldTexts.h"
#include "coresizer/TransformerWindow.h"

namespace coresizer::testing {

class RecordingWindow : public TransformerWindow {
 public:
  texts::Language language() const override { return language_; }
  std::string fieldText(int edit) const override { return fields_[edit]; }
  void setFieldText(int edit, const std::string& text) override {
    fields_[edit] = text;
    operations_.push_back("write Edit" + std::to_string(edit) + " " + text);
  }
  bool isRadioSelected(int radio) const override { return radio == radio_; }
  void showMessage(const std::string& text) override { operations_.push_back("message " + text); }
  void showError(const std::string& text) override { operations_.push_back("error " + text); }

  // The user's side: paste a text, pick a core.
  void put(int edit, std::string text) { fields_[edit] = std::move(text); }
  void selectCore(int radio) { radio_ = radio; }
  // The language the handlers' texts are shown in (Russian unless told).
  void speak(texts::Language language) { language_ = language; }

  // The operations recorded since the last call.
  std::vector<std::string> takeOperations() { return std::exchange(operations_, {}); }

 private:
  FieldTexts fields_;
  int radio_ = 1;
  texts::Language language_ = texts::Language::Russian;
  std::vector<std::string> operations_;
};

}  // namespace coresizer::testing
