#include "LayoutBuilder.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <map>
#include <vector>

#include "Appearance.h"
#include "AutoSelectEdit.h"
#include "TextFitting.h"

namespace tankcalc::ui {
namespace {

constexpr int kMemoMargin = 2;

QString text(const char* utf8) { return QString::fromUtf8(utf8 ? utf8 : ""); }

QFrame* makePanel() {
  auto* panel = new QFrame;
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(1);
  return panel;
}

// A speed button: worked with the mouse only, its glyph beside the caption.
QPushButton* makeSpeedButton(const ControlLayout& control) {
  auto* button = new QPushButton(text(control.text));
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoDefault(false);
  if (control.picture) {
    button->setIcon(QIcon(QString::fromLatin1(control.picture)));
    button->setIconSize(QSize(20, 20));
  }
  return button;
}

QLabel* makeImage(const ControlLayout& control) {
  auto* image = new QLabel;
  if (control.picture) image->setPixmap(QPixmap(QString::fromLatin1(control.picture)));
  return image;
}

// A read-only memo in the colour of the window, wrapping at word boundaries.
QPlainTextEdit* makeMemo(const ControlLayout& control) {
  auto* memo = new QPlainTextEdit;
  memo->setReadOnly(true);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo->setWordWrapMode(QTextOption::WordWrap);
  memo->document()->setDocumentMargin(kMemoMargin);
  memo->setPlainText(text(control.text));
  return memo;
}

// Each line of a memo is meant to be one line on screen, none wrapped out of sight.
void fitMemoLines(QPlainTextEdit* memo) {
  // A little room for the text cursor at the end of a line.
  const qreal width = memo->contentsRect().width() - 2 * kMemoMargin - 2;
  memo->setFont(fontFitting(memo->font(), memo->toPlainText().split(QLatin1Char('\n')), width));
}

QLabel* makeLabel(const ControlLayout& control) {
  auto* label = new QLabel(text(control.text));
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

QWidget* makeControl(const ControlLayout& control) {
  switch (control.kind) {
    case ControlKind::Panel: return makePanel();
    case ControlKind::SpeedButton: return makeSpeedButton(control);
    case ControlKind::Image: return makeImage(control);
    case ControlKind::Memo: return makeMemo(control);
    case ControlKind::Label: return makeLabel(control);
    case ControlKind::Edit: return new AutoSelectEdit(text(control.text));
    case ControlKind::Button: {
      auto* button = new QPushButton(text(control.text));
      button->setAutoDefault(false);
      return button;
    }
  }
  return nullptr;
}

void applyFont(QWidget* widget, const ControlFont& font) {
  if (font.pixelSize != 0 || font.bold) {
    const int size = font.pixelSize != 0 ? font.pixelSize : widget->font().pixelSize();
    widget->setFont(designFont(size, font.bold));
  }
  const QColor colour = textColour(font.colour);
  if (colour.isValid()) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
  }
}

// The memo shows the window's colour, not the usual field colour.
void useWindowColour(QWidget* widget) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Window));
  widget->setPalette(palette);
}

void place(QWidget* widget, const ControlLayout& control) {
  int width = control.width;
  int height = control.height;
  if (control.kind == ControlKind::Image) {
    const QPixmap picture = static_cast<QLabel*>(widget)->pixmap();
    if (!picture.isNull()) {
      width = picture.width();
      height = picture.height();
    }
  }
  // Positions count from the parent's client area, inside a panel's border.
  const QPoint origin = widget->parentWidget()->contentsRect().topLeft();
  widget->setGeometry(origin.x() + control.left, origin.y() + control.top, width, height);
  if (control.kind == ControlKind::Memo) fitMemoLines(static_cast<QPlainTextEdit*>(widget));
}

}  // namespace

void fitLabelsToText(QWidget* window) {
  for (QLabel* label : window->findChildren<QLabel*>()) {
    if (label->text().isEmpty()) continue;
    const int width = label->fontMetrics().horizontalAdvance(label->text());
    if (width > label->width()) label->resize(width, label->height());
  }
}

WidgetsByName buildControls(QWidget* window, std::span<const ControlLayout> layout) {
  WidgetsByName widgets;
  std::map<QWidget*, std::vector<std::pair<int, QWidget*>>> focusChains;
  for (const ControlLayout& control : layout) {
    QWidget* parent = control.parent ? widgets.value(QString::fromLatin1(control.parent)) : window;
    QWidget* widget = makeControl(control);
    widget->setObjectName(QString::fromLatin1(control.name));
    widget->setParent(parent);
    applyFont(widget, control.font);
    if (control.kind == ControlKind::Memo) useWindowColour(widget);
    if (control.hint) widget->setToolTip(text(control.hint));
    if (control.tabOrder >= 0) {
      focusChains[parent].emplace_back(control.tabOrder, widget);
    } else if (control.kind != ControlKind::SpeedButton) {
      widget->setFocusPolicy(Qt::NoFocus);
    }
    place(widget, control);
    widgets.insert(widget->objectName(), widget);
  }
  for (auto& [parent, chain] : focusChains) {
    std::sort(chain.begin(), chain.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < chain.size(); ++i) {
      QWidget::setTabOrder(chain[i - 1].second, chain[i].second);
    }
  }
  return widgets;
}

}  // namespace tankcalc::ui
