// The two modal boxes through which the dialogs speak to the user. The program
// shows real boxes; the window tests put a recorder in their place.
#pragma once

#include <QString>

namespace tankcalc::ui {

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // The plain message box: no icon, one OK button; returns once dismissed.
  virtual void showMessage(const QString& text) = 0;
  // The default error display of a failed click: stop icon, one OK button. The
  // text carries its full stop.
  virtual void showError(const QString& text) = 0;
};

}  // namespace tankcalc::ui
