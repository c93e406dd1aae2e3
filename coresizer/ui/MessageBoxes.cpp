#include "MessageBoxes.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace coresizer {

std::unique_ptr<QMessageBox> makeMessageBox(BoxKind kind, const QString& text) {
  // Without a parent Qt centres the box on the screen.
  auto box = std::make_unique<QMessageBox>(
      kind == BoxKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
      QCoreApplication::applicationName(), text, QMessageBox::Ok);
  box->setTextFormat(Qt::PlainText);
  box->setWindowModality(Qt::ApplicationModal);
  box->setDefaultButton(QMessageBox::Ok);
  box->setEscapeButton(QMessageBox::Ok);
  return box;
}

void QtMessageBoxes::showMessage(const QString& text) {
  makeMessageBox(BoxKind::Message, text)->exec();
}

void QtMessageBoxes::showError(const QString& text) {
  makeMessageBox(BoxKind::Error, text)->exec();
}

}  // namespace coresizer
