// Keys for the main window's speed buttons. The buttons take no focus, so without
// keys no dialog could be opened from the keyboard: each button answers to Ctrl and
// its key of the launcher table while the main window is active, and its tooltip
// names the key after the hint.
#pragma once

#include <QKeyCombination>

#include "tankcalc/layout/Launcher.h"

class QWidget;

namespace tankcalc::ui {

// The desktop's key of a launcher button: Ctrl and its key.
inline QKeyCombination desktopKey(const layout::LauncherButton& entry) {
  return QKeyCombination(Qt::ControlModifier, static_cast<Qt::Key>(entry.key));
}

// Gives each speed button of `mainWindow` its key and names the key in its tooltip.
void giveSpeedButtonsKeys(QWidget& mainWindow);

}  // namespace tankcalc::ui
