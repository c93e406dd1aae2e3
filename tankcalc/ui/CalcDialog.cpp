#include "CalcDialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <exception>

#include "DialogKeys.h"
#include "ResultAnnouncement.h"
#include "TransientOwner.h"
#include "tankcalc/Dialogs.h"
#include "tankcalc/layout/Windows.h"
#include "windowkit/Language.h"
#include "windowkit/TextFitting.h"

namespace tankcalc::ui {

CalcDialog::CalcDialog(int form, MessageBoxes& boxes, QWidget* owner)
    : QWidget(nullptr, Qt::Dialog), form_(form), boxes_(boxes) {
  if (owner != nullptr) makeTransientFor(*this, *owner);
  const layout::WindowLayout& layout = tankcalc::layout::dialog(form, language());
  // Its edit boxes are made in the font of its owner, the main window, shown first.
  controls_ =
      windowkit::buildWindow(*this, layout, windowkit::PictureLoader(),
                             owner != nullptr ? std::optional(owner->font()) : std::nullopt);
  for (const ::layout::ControlRow& row : layout.controls) {
    if (row.kind == ::layout::ControlKind::Edit) edits_.push_back(control<QLineEdit>(row.name));
  }
  button_ = control<QPushButton>("Button1");
  connect(button_, &QPushButton::clicked, this, &CalcDialog::Button1Click);
  new DialogKeys(*this, *button_);
  announcement_ = new ResultAnnouncement(*this);
}

texts::Language CalcDialog::language() const { return windowkit::applicationLanguage(); }

std::string CalcDialog::editText(int edit) const {
  return edits_.at(static_cast<std::size_t>(edit - 1))->text().toStdString();
}

void CalcDialog::setButtonCaption(const std::string& caption) {
  const QString text = QString::fromStdString(caption);
  // A long result (up to 70 characters) stays readable in full on the button.
  constexpr int kButtonPadding = 8;
  button_->setFont(windowkit::fontFitting(font(), {text}, button_->width() - 2 * kButtonPadding));
  button_->setText(text);
  announcement_->announce(text);
}

void CalcDialog::showMessage(const std::string& text) {
  boxes_.showMessage(QString::fromStdString(text));
}

void CalcDialog::showError(const std::string& text) {
  boxes_.showError(QString::fromStdString(text));
}

void CalcDialog::Button1Click() {
  try {
    tankcalc::button1Click(form_, *this);
  } catch (const std::exception& failure) {
    // The calculation reports its own failures; anything else that escapes it is
    // still shown, never allowed to end the program.
    boxes_.showError(QString::fromUtf8(failure.what()));
  }
}

}  // namespace tankcalc::ui
