// The window operations of the transformer handlers, carried out on Form1's
// widgets and its message boxes.
#pragma once

#include <functional>

#include "coresizer/TransformerWindow.h"
#include "windowkit/MessageBoxes.h"

class QLineEdit;
class QRadioButton;

namespace coresizer::ui {

using windowkit::MessageBoxes;

class WindowAdapter final : public TransformerWindow {
 public:
  using FieldLookup = std::function<QLineEdit*(int)>;
  using RadioLookup = std::function<QRadioButton*(int)>;

  WindowAdapter(FieldLookup fields, RadioLookup radios, MessageBoxes& boxes);

  // The program's language (windowkit::applicationLanguage).
  texts::Language language() const override;
  std::string fieldText(int edit) const override;
  void setFieldText(int edit, const std::string& text) override;
  bool isRadioSelected(int radio) const override;
  void showMessage(const std::string& text) override;
  void showError(const std::string& text) override;

  // How many boxes the handlers have opened so far.
  int boxesShown() const { return boxesShown_; }

 private:
  FieldLookup fields_;
  RadioLookup radios_;
  MessageBoxes& boxes_;
  int boxesShown_ = 0;
};

}  // namespace coresizer::ui
