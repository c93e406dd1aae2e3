// The window operations a calculation dialog's Button1Click needs. The Qt
// dialogs implement them; the tests and the replay twin record them.
#pragma once

#include <string>

#include "texts/Texts.h"

namespace tankcalc {

class DialogWindow {
 public:
  virtual ~DialogWindow() = default;
  // The language of the texts the click shows. Russian, the designed language, unless
  // the front end speaks another (the replay twins and their tests stay Russian).
  virtual texts::Language language() const { return texts::Language::Russian; }
  // Current text of EditN (1-based), UTF-8.
  virtual std::string editText(int edit) const = 0;
  // Sets the caption of Button1.
  virtual void setButtonCaption(const std::string& caption) = 0;
  // The plain message box: no icon, one OK button; returns when dismissed.
  virtual void showMessage(const std::string& text) = 0;
  // The default error display of a failure: stop icon, one OK button. The text
  // already carries its full stop ("Floating point overflow.").
  virtual void showError(const std::string& text) = 0;
};

}  // namespace tankcalc
