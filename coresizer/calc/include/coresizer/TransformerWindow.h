// The window operations the transformer handlers need. The Qt window implements
// them; the tests and the replay twin record them.
#pragma once

#include <string>

namespace coresizer {

class TransformerWindow {
 public:
  virtual ~TransformerWindow() = default;
  // Text of EditN (1..26), UTF-8.
  virtual std::string fieldText(int edit) const = 0;
  // Sets the text of EditN; the program's own writes run no key or exit handler.
  virtual void setFieldText(int edit, const std::string& text) = 0;
  // Whether RadioButtonN (1: E-shaped core, 2: toroidal core) is selected.
  virtual bool isRadioSelected(int radio) const = 0;
  // The message box: caption "Velmo", no icon, one OK button; returns when closed.
  virtual void showMessage(const std::string& text) = 0;
  // The error box: stop icon, one OK button; the text carries its period.
  virtual void showError(const std::string& text) = 0;
};

}  // namespace coresizer
