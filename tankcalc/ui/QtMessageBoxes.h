// The message boxes of the running program: modal, centred on the screen and
// titled with the application title.
#pragma once

#include "MessageBoxes.h"

namespace tankcalc::ui {

class QtMessageBoxes final : public MessageBoxes {
 public:
  void showMessage(const QString& text) override;
  void showError(const QString& text) override;
};

}  // namespace tankcalc::ui
