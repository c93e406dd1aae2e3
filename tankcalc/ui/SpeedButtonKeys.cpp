#include "SpeedButtonKeys.h"

#include <QKeySequence>
#include <QPushButton>

namespace tankcalc::ui {

void giveSpeedButtonsKeys(QWidget& mainWindow) {
  for (const layout::LauncherButton& entry : layout::kLauncher) {
    auto* button = mainWindow.findChild<QPushButton*>(QLatin1String(entry.button));
    if (button == nullptr) continue;
    const QKeySequence key(desktopKey(entry));
    // The button's own shortcut: it presses the button visibly and is what a screen
    // reader reports as the button's key.
    button->setShortcut(key);
    button->setToolTip(button->toolTip() + QStringLiteral(" (") +
                       key.toString(QKeySequence::NativeText) + QLatin1Char(')'));
  }
}

}  // namespace tankcalc::ui
