// A DialogWindow that holds field texts and records the operations of a click.
#pragma once

#include <string>
#include <vector>

#include "tankcalc/DialogWindow.h"

namespace tankcalc::testing {

class RecordingWindow : public DialogWindow {
 public:
  explicit RecordingWindow(std::vector<std::string> fields,
                           texts::Language language = texts::Language::Russian)
      : fields_(std::move(fields)), language_(language) {}

  texts::Language language() const override { return language_; }

  std::string editText(int edit) const override {
    reads_.push_back(edit);
    return fields_.at(static_cast<std::size_t>(edit - 1));
  }
  void setButtonCaption(const std::string& caption) override {
    operations_.push_back("caption " + caption);
  }
  void showMessage(const std::string& text) override { operations_.push_back("message " + text); }
  void showError(const std::string& text) override { operations_.push_back("error " + text); }

  const std::vector<std::string>& operations() const { return operations_; }
  const std::vector<int>& reads() const { return reads_; }

 private:
  std::vector<std::string> fields_;
  texts::Language language_;
  mutable std::vector<int> reads_;
  std::vector<std::string> operations_;
};

}  // namespace tankcalc::testing
