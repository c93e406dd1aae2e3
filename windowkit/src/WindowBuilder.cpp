#include "windowkit/WindowBuilder.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <algorithm>
#include <map>
#include <vector>

#include "FirstExposure.h"
#include "Label.h"
#include "PushButton.h"
#include "ReturnPressesButton.h"
#include "WindowPlacement.h"
#include "layout/Colours.h"
#include "windowkit/Appearance.h"
#include "windowkit/EditBox.h"
#include "windowkit/Memo.h"
#include "windowkit/TextFitting.h"

namespace windowkit {
namespace {

using layout::ControlKind;
using layout::ControlRow;

constexpr int kMemoMargin = 2;

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

QFrame* makeFrame(QWidget* parent, QFrame::Shadow shadow) {
  auto* frame = new QFrame(parent);
  frame->setFrameStyle(QFrame::Panel | shadow);
  frame->setLineWidth(1);
  return frame;
}

QLabel* makeLabel(QWidget* parent, const ControlRow& row) {
  auto* label = new Label(text(row.text), parent);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

// A line edit lays its empty text out as it is made, in the font it has then, and so loads
// that font's engine. Made in `madeIn`, a font whose engine is loaded anyway, an edit box lays
// its text out in its own font when it is first shown (EditBox): the boxes of a window that is
// built but not shown yet load no font engine. Its text comes once its font is there (fillEdit).
EditBox* makeEdit(QWidget* parent, const ControlRow& row, const QFont& madeIn) {
  EditBox* edit = nullptr;
  {
    const DefaultFontScope editBoxFont(madeIn);
    edit = new EditBox();
  }
  edit->setParent(parent);
  edit->setReadOnly(row.readOnly);
  edit->setAutoSelect(row.autoSelect);
  return edit;
}

// A read-only memo (see Memo.h). Its text comes once it is placed, when its window is
// first exposed (fillMemo).
QPlainTextEdit* makeMemo(QWidget* parent) {
  auto* memo = new Memo(parent);
  memo->document()->setDocumentMargin(kMemoMargin);
  return memo;
}

// Each line of a memo is meant to be one line on screen, none wrapped out of sight.
// The font is fitted to the lines before they go in, so that the memo lays its text
// out once, in its final font.
void fillMemo(QPlainTextEdit& memo, const QString& lines) {
  // A little room for the text cursor at the end of a line.
  const qreal width = memo.contentsRect().width() - 2 * kMemoMargin - 2;
  memo.setFont(fontFitting(memo.font(), lines.split(QLatin1Char('\n')), width));
  memo.setPlainText(lines);
}

// An edit box lays its text out anew on each change of text or font: the text goes in
// once, in the final font, and an empty one not at all.
void fillEdit(QLineEdit& edit, const char* utf8) {
  if (*utf8) edit.setText(text(utf8));
}

// Drawn at its own size from the top-left corner of its place, never stretched; in the
// screen's own pixels, from the finer twin, on a screen of a higher pixel ratio.
QLabel* makeImage(QWidget* parent, const ControlRow& row, const PictureLoader& pictures) {
  auto* image = new QLabel(parent);
  image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  const QPixmap picture = picturePixmap(pictures, row.picture, parent->devicePixelRatioF());
  if (!picture.isNull()) image->setPixmap(picture);
  return image;
}

QPushButton* makeButton(QWidget* parent, const ControlRow& row, const PictureLoader& pictures) {
  auto* button = new PushButton(text(row.text), parent);
  button->setAutoDefault(false);
  pressOnReturn(*button);
  if (*row.picture) {
    const QImage strip = pictures.load(row.picture);
    // The finer glyphs are read only where a screen can show them.
    const qreal ratio = parent->devicePixelRatioF();
    const QImage doubleStrip =
        ratio > 1 ? pictures.load(doubleResolutionName(row.picture).c_str()) : QImage();
    button->setIcon(glyphIcon(strip, doubleStrip, ratio));
    button->setIconSize(QSize(strip.height(), strip.height()));
  }
  return button;
}

QWidget* makeControl(QWidget* parent, const ControlRow& row, const QFont& editBoxFont,
                     const PictureLoader& pictures) {
  switch (row.kind) {
    case ControlKind::Panel: return makeFrame(parent, QFrame::Raised);
    case ControlKind::Bevel: {
      QFrame* bevel = makeFrame(parent, QFrame::Sunken);
      bevel->setAttribute(Qt::WA_TransparentForMouseEvents);
      return bevel;
    }
    case ControlKind::Label: return makeLabel(parent, row);
    case ControlKind::Edit: return makeEdit(parent, row, editBoxFont);
    case ControlKind::Memo: return makeMemo(parent);
    case ControlKind::Image: return makeImage(parent, row, pictures);
    case ControlKind::RadioButton: return new QRadioButton(text(row.text), parent);
    case ControlKind::Button:
    case ControlKind::SpeedButton: return makeButton(parent, row, pictures);
  }
  return new QWidget(parent);
}

void applyFont(QWidget& widget, const layout::Font& font) {
  if (font.pixels == 0 && font.style == layout::FontStyle::Regular) return;  // the parent's
  const int pixels = font.pixels != 0 ? font.pixels : widget.font().pixelSize();
  widget.setFont(designFont(pixels, font.style));
}

// The control's own colours, set role by role so that the rest stays inherited from
// its window; a disabled control keeps the greyed text of the window's palette.
void applyColours(QWidget& widget, const ControlRow& row) {
  const QColor colour = textColour(row.colour);
  QColor ground;
  switch (row.background) {
    case layout::Background::Base: break;
    case layout::Background::Window: ground = widget.palette().color(QPalette::Window); break;
    case layout::Background::Note: ground = widget.palette().color(QPalette::ToolTipBase); break;
    case layout::Background::MediumGrey: {
      const layout::Rgb grey = layout::kMediumGrey;
      ground = QColor(grey.red, grey.green, grey.blue);
      break;
    }
  }
  QPalette palette;
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    if (colour.isValid() && group != QPalette::Disabled) {
      palette.setColor(group, textRole(row.kind), colour);
    }
    if (ground.isValid()) palette.setColor(group, QPalette::Base, ground);
  }
  if (palette.resolveMask() != 0) widget.setPalette(palette);
}

void place(QWidget& widget, const ControlRow& row) {
  // Places count from the parent's client area, inside a panel's border.
  const QPoint origin = widget.parentWidget()->contentsRect().topLeft();
  widget.setGeometry(origin.x() + row.place.left, origin.y() + row.place.top, row.place.width,
                     row.place.height);
}

// Lets every label of its window grow to its whole text when the window is first
// exposed: after it is mapped, before it is painted, so that the window goes to the
// screen without waiting for its text, which Qt itself lays out when it paints it.
void fitLabels(QWidget& window) {
  for (QLabel* label : window.findChildren<QLabel*>()) {
    // The labels of a window it owns (a dialog) wait for that window's own showing.
    auto* fitted = dynamic_cast<Label*>(label);
    if (fitted == nullptr || label->text().isEmpty() || label->window() != &window) continue;
    const QSize hint = fitted->fitText();
    label->resize(std::max(label->width(), hint.width()), std::max(label->height(), hint.height()));
  }
}

}  // namespace

Controls buildControls(QWidget& window, std::span<const ControlRow> rows, const QFont& editBoxFont,
                       const PictureLoader& pictures) {
  Controls controls;
  std::map<QWidget*, std::vector<std::pair<int, QWidget*>>> tabChains;
  std::map<QWidget*, QButtonGroup*> radioGroups;
  for (const ControlRow& row : rows) {
    QWidget* parent = *row.parent ? controls.value(QString::fromLatin1(row.parent)) : &window;
    QWidget* widget = makeControl(parent, row, editBoxFont, pictures);
    widget->setObjectName(QString::fromLatin1(row.name));
    applyFont(*widget, row.font);
    applyColours(*widget, row);
    if (*row.hint) widget->setToolTip(text(row.hint));
    if (*row.accessibleName) widget->setAccessibleName(text(row.accessibleName));
    if (row.tabOrder >= 0) {
      tabChains[parent].emplace_back(row.tabOrder, widget);
    } else {
      widget->setFocusPolicy(Qt::NoFocus);
    }
    if (row.kind == ControlKind::RadioButton) {
      // The radio buttons of one parent are one choice.
      QButtonGroup*& group = radioGroups[parent];
      if (group == nullptr) group = new QButtonGroup(parent);
      group->addButton(static_cast<QRadioButton*>(widget));
    }
    place(*widget, row);
    if (row.kind == ControlKind::Edit) fillEdit(*static_cast<QLineEdit*>(widget), row.text);
    if (row.kind == ControlKind::Memo) {
      // Like the labels' texts, the memo's is laid out when its window is first exposed.
      auto* memo = static_cast<QPlainTextEdit*>(widget);
      atFirstExposure(*memo, [memo, lines = text(row.text)] { fillMemo(*memo, lines); });
    }
    controls.insert(widget->objectName(), widget);
  }
  for (auto& [parent, chain] : tabChains) {
    std::stable_sort(chain.begin(), chain.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < chain.size(); ++i) {
      QWidget::setTabOrder(chain[i - 1].second, chain[i].second);
    }
  }
  // The bevels lie behind every other control.
  for (const ControlRow& row : rows) {
    if (row.kind == ControlKind::Bevel) controls.value(QString::fromLatin1(row.name))->lower();
  }
  atFirstExposure(window, [&window] { fitLabels(window); });
  return controls;
}

Controls buildWindow(QWidget& window, const layout::WindowLayout& layout,
                     const PictureLoader& pictures, const std::optional<QFont>& editBoxFont) {
  window.setObjectName(QString::fromLatin1(layout.name));
  window.setWindowTitle(QString::fromUtf8(layout.caption));
  if (layout.colours != layout::WindowColours::System) {
    // The palette comes first: the controls take their note colour from it.
    window.setPalette(layout.colours == layout::WindowColours::Silver
                          ? silverPalette(QApplication::palette())
                          : lightPalette(QApplication::palette()));
    window.setAutoFillBackground(true);
  }
  const QFont font = designFont(layout.fontPixels);
  window.setFont(font);
  const DefaultFontScope buildFont(font);
  placeWindow(window, layout);
  Controls controls = buildControls(window, layout.controls, editBoxFont.value_or(font), pictures);
  if (*layout.activeControl) {
    controls.value(QString::fromLatin1(layout.activeControl))->setFocus(Qt::OtherFocusReason);
  }
  return controls;
}

}  // namespace windowkit
