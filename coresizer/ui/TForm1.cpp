#include "TForm1.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

#include "JpegPictures.h"
#include "RegionalSettings.h"
#include "coresizer/layout/Windows.h"
#include "windowkit/Language.h"

namespace coresizer::ui {
namespace {

QString numbered(const char* kind, int number) {
  return QString::fromLatin1(kind) + QString::number(number);
}

}  // namespace

TForm1::TForm1(MessageBoxes& boxes, QWidget* parent)
    : QWidget(parent),
      adapter_([this](int n) -> QLineEdit* { return edit(n); },
               [this](int n) { return radioButton(n); }, boxes) {
  controls_ = windowkit::buildWindow(*this, layout::form1(windowkit::applicationLanguage()),
                                     JpegPictures());

  transformer_.setDecimalSeparator(regionalDecimalSeparator());
  radioButton(1)->setChecked(true);
  wireFields();
  wireButtons();

  // Without a window manager nothing else turns the system close key into a close.
  auto* closeKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
  connect(closeKey, &QShortcut::activated, this, &QWidget::close);
}

void TForm1::wireFields() {
  for (int n = 1; n <= kLastTypedField; ++n) {
    edit(n)->setKeyFilter([this](const QString& current, const QString& typed) {
      const std::u32string passed =
          transformer_.filterKeys(current.toStdString(), typed.toStdU32String());
      return QString::fromStdU32String(passed);
    });
  }
  for (const int n : kExitFields) {
    windowkit::EditBox* field = edit(n);
    connect(field, &windowkit::EditBox::exited, this,
            [this, n](Qt::FocusReason reason) { EditOnExit(n, reason); });
  }
}

void TForm1::wireButtons() {
  connect(bitBtn(2), &QPushButton::clicked, this, &TForm1::BitBtn2Click);
  connect(bitBtn(3), &QPushButton::clicked, this, &TForm1::BitBnt3Click);
  connect(bitBtn(4), &QPushButton::clicked, this, &TForm1::BitBnt4);
  for (int n = 2; n <= 4; ++n) bitBtn(n)->installEventFilter(this);

  // Only the selected core shape is a tab stop; the other is reached by clicking.
  auto updateTabStops = [this] {
    for (int n = 1; n <= 2; ++n) {
      QRadioButton* radio = radioButton(n);
      radio->setFocusPolicy(radio->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
  };
  for (int n = 1; n <= 2; ++n)
    connect(radioButton(n), &QRadioButton::toggled, this, updateTabStops);
  updateTabStops();
}

windowkit::EditBox* TForm1::edit(int number) const {
  return qobject_cast<windowkit::EditBox*>(control(numbered("Edit", number)));
}

QRadioButton* TForm1::radioButton(int number) const {
  return qobject_cast<QRadioButton*>(control(numbered("RadioButton", number)));
}

QPushButton* TForm1::bitBtn(int number) const {
  return qobject_cast<QPushButton*>(control(numbered("BitBtn", number)));
}

QWidget* TForm1::control(const QString& name) const { return controls_.value(name); }

void TForm1::EditOnExit(int edit, Qt::FocusReason reason) {
  const int boxesBefore = adapter_.boxesShown();
  transformer_.fieldExit(edit, adapter_);
  emit fieldExited(edit);
  // A box opened by the exit handler has taken the user's attention: the button
  // press that left the field does not go on to click the button.
  if (adapter_.boxesShown() != boxesBefore && reason == Qt::MouseFocusReason) {
    auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    if (button != nullptr && button->window() == this) pressToSwallow_ = button;
  }
}

void TForm1::BitBtn2Click() { transformer_.bitBtn2Click(adapter_); }

void TForm1::BitBnt3Click() { transformer_.bitBnt3Click(adapter_); }

void TForm1::BitBnt4() { close(); }

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && pressToSwallow_ != nullptr) {
    const bool swallow = watched == pressToSwallow_;
    pressToSwallow_ = nullptr;
    if (swallow) return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) {
    transformer_.setDecimalSeparator(regionalDecimalSeparator());
  }
  QWidget::changeEvent(event);
}

}  // namespace coresizer::ui
