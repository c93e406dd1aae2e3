#include "WindowAdapter.h"

#include <QLineEdit>
#include <QRadioButton>
#include <utility>

#include "windowkit/Language.h"

namespace coresizer::ui {

WindowAdapter::WindowAdapter(FieldLookup fields, RadioLookup radios, MessageBoxes& boxes)
    : fields_(std::move(fields)), radios_(std::move(radios)), boxes_(boxes) {}

texts::Language WindowAdapter::language() const { return windowkit::applicationLanguage(); }

std::string WindowAdapter::fieldText(int edit) const {
  const QLineEdit* field = fields_(edit);
  return field != nullptr ? field->text().toStdString() : std::string();
}

void WindowAdapter::setFieldText(int edit, const std::string& text) {
  if (QLineEdit* field = fields_(edit)) field->setText(QString::fromStdString(text));
}

bool WindowAdapter::isRadioSelected(int radio) const {
  const QRadioButton* button = radios_(radio);
  return button != nullptr && button->isChecked();
}

void WindowAdapter::showMessage(const std::string& text) {
  ++boxesShown_;
  boxes_.showMessage(QString::fromStdString(text));
}

void WindowAdapter::showError(const std::string& text) {
  ++boxesShown_;
  boxes_.showError(QString::fromStdString(text));
}

}  // namespace coresizer::ui
