#include "QtMessageBoxes.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace tankcalc::ui {
namespace {

void showBox(QMessageBox::Icon icon, const QString& text) {
  // No parent: the box centres itself on the screen and blocks every window.
  QMessageBox box(icon, QCoreApplication::applicationName(), text, QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace

void QtMessageBoxes::showMessage(const QString& text) { showBox(QMessageBox::NoIcon, text); }

void QtMessageBoxes::showError(const QString& text) { showBox(QMessageBox::Critical, text); }

}  // namespace tankcalc::ui
