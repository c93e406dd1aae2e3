#include "FormBuilder.h"

#include <QButtonGroup>
#include <QDebug>
#include <QFile>
#include <QFrame>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <map>

#include "Appearance.h"
#include "FieldEdit.h"
#include "JpegImage.h"

namespace coresizer {
namespace {

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// The control's own colours, set role by role so that the rest stays inherited
// from the window's fixed palette.
void applyColours(QWidget& widget, const ControlRow& row, QPalette::ColorRole textRole) {
  QPalette palette;
  const QColor colour = textColour(row.colour);
  QColor ground;
  switch (row.background) {
    case FieldBackground::Base: break;
    case FieldBackground::Note: ground = widget.palette().color(QPalette::ToolTipBase); break;
    case FieldBackground::MediumGrey: ground = kMediumGrey; break;
  }
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    if (colour.isValid() && group != QPalette::Disabled) palette.setColor(group, textRole, colour);
    if (ground.isValid()) palette.setColor(group, QPalette::Base, ground);
  }
  if (palette.resolveMask() != 0) widget.setPalette(palette);
}

QWidget* createLabel(QWidget& window, const ControlRow& row) {
  auto* label = new QLabel(text(row.text), &window);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  applyColours(*label, row, QPalette::WindowText);
  return label;
}

QWidget* createField(QWidget& window, const ControlRow& row) {
  auto* field = new FieldEdit(&window);
  field->setText(text(row.text));
  field->setAccessibleName(text(row.accessibleName));
  if (row.kind == ControlKind::ResultField) field->setReadOnly(true);
  applyColours(*field, row, QPalette::Text);
  return field;
}

QWidget* createPicture(QWidget& window, const ControlRow& row) {
  auto* picture = new QLabel(&window);
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picture->setAccessibleName(text(row.accessibleName));
  QFile file(text(row.resource));
  if (!file.open(QIODevice::ReadOnly)) {
    qWarning("coresizer: picture %s is not built in", row.resource);
    return picture;
  }
  const DecodedJpeg decoded = decodeJpeg(file.readAll());
  if (decoded.image.isNull()) {
    qWarning("coresizer: picture %s: %s", row.resource, qUtf8Printable(decoded.error));
    return picture;
  }
  picture->setPixmap(QPixmap::fromImage(decoded.image));
  return picture;
}

// A 32 x 16 glyph holds the normal and the greyed 16 x 16 image side by side;
// the colour of its bottom-left pixel stands for transparent.
QIcon glyphIcon(const QString& resource) {
  // The glyphs are PNG, which Qt decodes itself: naming the format spares the
  // loading of every image format plugin that a probe by content would ask.
  QImageReader reader(resource, "png");
  reader.setAutoDetectImageFormat(false);
  QImage strip = reader.read();
  if (strip.isNull()) {
    qWarning("coresizer: glyph %s is not built in", qUtf8Printable(resource));
    return {};
  }
  strip = strip.convertToFormat(QImage::Format_ARGB32);
  const QRgb transparent = strip.pixel(0, strip.height() - 1);
  if (qAlpha(transparent) == 255) {
    for (int y = 0; y < strip.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(strip.scanLine(y));
      std::replace(line, line + strip.width(), transparent, qRgba(0, 0, 0, 0));
    }
  }
  const int half = strip.width() / 2;
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(strip.copy(0, 0, half, strip.height())), QIcon::Normal);
  icon.addPixmap(QPixmap::fromImage(strip.copy(half, 0, half, strip.height())), QIcon::Disabled);
  return icon;
}

QWidget* createButton(QWidget& window, const ControlRow& row) {
  auto* button = new QPushButton(text(row.text), &window);
  button->setIcon(glyphIcon(text(row.resource)));
  button->setIconSize(QSize(16, 16));
  button->setAutoDefault(false);
  applyColours(*button, row, QPalette::ButtonText);
  return button;
}

QWidget* createRadioButton(QWidget& window, const ControlRow& row) {
  auto* radio = new QRadioButton(text(row.text), &window);
  applyColours(*radio, row, QPalette::WindowText);
  return radio;
}

QWidget* createBevel(QWidget& window) {
  auto* bevel = new QFrame(&window);
  bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  bevel->setLineWidth(1);
  bevel->setAttribute(Qt::WA_TransparentForMouseEvents);
  return bevel;
}

}  // namespace

QWidget* FormBuilder::create(QWidget& window, const ControlRow& row) {
  switch (row.kind) {
    case ControlKind::Bevel: return createBevel(window);
    case ControlKind::Label: return createLabel(window, row);
    case ControlKind::InputField:
    case ControlKind::ResultField: return createField(window, row);
    case ControlKind::Picture: return createPicture(window, row);
    case ControlKind::RadioButton: return createRadioButton(window, row);
    case ControlKind::Button: return createButton(window, row);
  }
  return nullptr;
}

QHash<QString, QWidget*> FormBuilder::build(QWidget& window, std::span<const ControlRow> layout) {
  QHash<QString, QWidget*> controls;
  std::map<int, QWidget*> tabChain;
  QButtonGroup* radioGroup = nullptr;
  for (const ControlRow& row : layout) {
    QWidget* widget = create(window, row);
    widget->setObjectName(QString::fromLatin1(row.name));
    widget->setFont(designFont(row.fontPixels, row.style));
    widget->setGeometry(row.left, row.top, row.width, row.height);
    if (row.kind == ControlKind::Label) {
      // Labels size themselves to their text, as the design expects; never clip it.
      const QSize hint = widget->sizeHint();
      widget->resize(std::max(row.width, hint.width()), std::max(row.height, hint.height()));
    }
    if (row.kind == ControlKind::RadioButton) {
      if (radioGroup == nullptr) radioGroup = new QButtonGroup(&window);
      radioGroup->addButton(static_cast<QRadioButton*>(widget));
    }
    if (row.tabOrder >= 0) {
      widget->setFocusPolicy(Qt::StrongFocus);
      tabChain[row.tabOrder] = widget;
    } else if (row.kind != ControlKind::Bevel) {
      widget->setFocusPolicy(Qt::NoFocus);
    }
    controls.insert(widget->objectName(), widget);
  }
  QWidget* previous = nullptr;
  for (const auto& [order, widget] : tabChain) {
    if (previous != nullptr) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
  // The frames lie behind every other control.
  for (const ControlRow& row : layout) {
    if (row.kind == ControlKind::Bevel) controls.value(QString::fromLatin1(row.name))->lower();
  }
  return controls;
}

}  // namespace coresizer
