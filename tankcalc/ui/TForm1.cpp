#include "TForm1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>

#include "SpeedButtonKeys.h"
#include "tankcalc/layout/Launcher.h"
#include "tankcalc/layout/Windows.h"
#include "windowkit/Language.h"

namespace tankcalc::ui {

TForm1::TForm1() {
  controls_ = windowkit::buildWindow(*this, layout::mainWindow(windowkit::applicationLanguage()));
  SpeedButton1 = control<QPushButton>("SpeedButton1");
  SpeedButton2 = control<QPushButton>("SpeedButton2");
  SpeedButton3 = control<QPushButton>("SpeedButton3");
  SpeedButton4 = control<QPushButton>("SpeedButton4");
  SpeedButton10 = control<QPushButton>("SpeedButton10");
  SpeedButton5 = control<QPushButton>("SpeedButton5");

  connect(SpeedButton1, &QPushButton::clicked, this, &TForm1::SpeedButton1Click);
  connect(SpeedButton2, &QPushButton::clicked, this, &TForm1::SpeedButton2Click);
  connect(SpeedButton3, &QPushButton::clicked, this, &TForm1::SpeedButton3Click);
  connect(SpeedButton4, &QPushButton::clicked, this, &TForm1::SpeedButton4Click);
  connect(SpeedButton5, &QPushButton::clicked, this, &TForm1::SpeedButton5Click);
  connect(SpeedButton10, &QPushButton::clicked, this, &TForm1::SpeedButton10Click);
  giveSpeedButtonsKeys(*this);
}

void TForm1::SpeedButton1Click() { launch(*SpeedButton1); }
void TForm1::SpeedButton2Click() { launch(*SpeedButton2); }
void TForm1::SpeedButton3Click() { launch(*SpeedButton3); }
void TForm1::SpeedButton4Click() { launch(*SpeedButton4); }
void TForm1::SpeedButton5Click() { launch(*SpeedButton5); }
void TForm1::SpeedButton10Click() { launch(*SpeedButton10); }

void TForm1::launch(const QPushButton& button) {
  for (const layout::LauncherButton& entry : layout::kLauncher) {
    if (button.objectName() != QLatin1String(entry.button)) continue;
    if (entry.form == layout::kEndsTheProgram) {
      close();  // the same as the close box
    } else {
      toggle(entry.form);
    }
    return;
  }
}

void TForm1::toggle(int form) {
  QWidget* window = dialogs_ ? dialogs_(form) : nullptr;
  if (!window) return;
  if (window->isVisible()) {
    window->hide();
  } else {
    // Shown as it was left: its fields and result stay.
    window->show();
  }
}

void TForm1::closeEvent(QCloseEvent* event) {
  event->accept();
  // Ends the event loop directly: the dialogs stay as they are until the program
  // destroys them.
  QCoreApplication::exit(0);
}

}  // namespace tankcalc::ui
