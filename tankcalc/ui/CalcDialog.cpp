#include "CalcDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <exception>

#include "Appearance.h"
#include "TextFitting.h"
#include "tankcalc/Dialogs.h"

namespace tankcalc::ui {
namespace {

// The frame every dialog shares, in 96-dpi pixels.
constexpr int kFontPixels = 11;
constexpr int kRowTop = 8;
constexpr int kRowPitch = 24;
constexpr int kPromptLeft = 8;
constexpr int kLabelHeight = 13;
constexpr int kEditLeft = 232;
constexpr int kEditWidth = 81;
constexpr int kEditHeight = 17;
constexpr int kUnitLeft = 320;
constexpr int kButtonLeft = 8;
constexpr int kButtonWidth = 385;
constexpr int kButtonHeight = 25;

constexpr ControlFont kLabelFont{kFontPixels, true, TextColour::Black};
constexpr ControlFont kOwnEditFont{kFontPixels, false, TextColour::Black};

std::vector<ControlLayout> frameControls(const DialogLayout& layout) {
  const int fields = static_cast<int>(layout.rows.size());
  const int firstEditTab = layout.buttonFirstInTabOrder ? 1 : 0;
  std::vector<ControlLayout> controls;
  for (int i = 0; i < fields; ++i) {
    const DialogRow& row = layout.rows[static_cast<std::size_t>(i)];
    const int top = kRowTop + kRowPitch * i;
    controls.push_back({row.promptName, ControlKind::Label, nullptr, kPromptLeft, top,
                        row.promptWidth, kLabelHeight, row.promptText, kLabelFont, nullptr, -1,
                        nullptr});
    controls.push_back({row.editName, ControlKind::Edit, nullptr, kEditLeft, top, kEditWidth,
                        kEditHeight, "0", row.editHasOwnFont ? kOwnEditFont : ControlFont{},
                        nullptr, firstEditTab + i, nullptr});
    controls.push_back({row.unitName, ControlKind::Label, nullptr, kUnitLeft, top, row.unitWidth,
                        kLabelHeight, row.unitText, kLabelFont, nullptr, -1, nullptr});
  }
  controls.push_back({"Button1", ControlKind::Button, nullptr, kButtonLeft,
                      kRowTop + kRowPitch * fields, kButtonWidth, kButtonHeight,
                      tankcalc::invitationCaption(layout.form), ControlFont{}, nullptr,
                      layout.buttonFirstInTabOrder ? 0 : fields, nullptr});
  return controls;
}

}  // namespace

CalcDialog::CalcDialog(const DialogLayout& layout, MessageBoxes& boxes)
    : form_(layout.form), boxes_(boxes) {
  setObjectName(QStringLiteral("Form%1").arg(layout.form));
  setWindowTitle(QString::fromUtf8(layout.caption));
  setFont(designFont(kFontPixels));
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(layout.clientWidth, layout.clientHeight);
  move(layout.left, layout.top);

  const std::vector<ControlLayout> controls = frameControls(layout);
  controls_ = buildControls(this, controls);
  for (const DialogRow& row : layout.rows) {
    auto* edit = control<QLineEdit>(row.editName);
    // A screen reader names each field by its prompt.
    edit->setAccessibleName(QString::fromUtf8(row.promptText));
    edits_.push_back(edit);
  }
  button_ = control<QPushButton>("Button1");
  connect(button_, &QPushButton::clicked, this, &CalcDialog::Button1Click);
  // The first control of the tab order has the focus when the dialog appears.
  if (layout.buttonFirstInTabOrder) {
    button_->setFocus();
  } else {
    edits_.front()->setFocus();
  }
}

void CalcDialog::showEvent(QShowEvent* event) {
  if (!labelsFitted_) {
    fitLabelsToText(this);
    labelsFitted_ = true;
  }
  QWidget::showEvent(event);
}

std::string CalcDialog::editText(int edit) const {
  return edits_.at(static_cast<std::size_t>(edit - 1))->text().toStdString();
}

void CalcDialog::setButtonCaption(const std::string& caption) {
  const QString text = QString::fromStdString(caption);
  // A long result (up to 70 characters) stays readable in full on the button.
  constexpr int kButtonPadding = 8;
  button_->setFont(fontFitting(font(), {text}, button_->width() - 2 * kButtonPadding));
  button_->setText(text);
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
