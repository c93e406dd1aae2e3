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
void applyColours(QWidget& widget, const ControlSpec& spec, QPalette::ColorRole textRole) {
  QPalette palette;
  const QColor colour = textColour(spec.colour);
  QColor ground;
  switch (spec.background) {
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

QWidget* createLabel(QWidget& window, const ControlSpec& spec) {
  auto* label = new QLabel(text(spec.text), &window);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  applyColours(*label, spec, QPalette::WindowText);
  return label;
}

QWidget* createField(QWidget& window, const ControlSpec& spec) {
  auto* field = new FieldEdit(&window);
  field->setText(text(spec.text));
  field->setAccessibleName(text(spec.accessibleName));
  if (spec.kind == ControlKind::ResultField) field->setReadOnly(true);
  applyColours(*field, spec, QPalette::Text);
  return field;
}

QWidget* createPicture(QWidget& window, const ControlSpec& spec) {
  auto* picture = new QLabel(&window);
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picture->setAccessibleName(text(spec.accessibleName));
  QFile file(text(spec.resource));
  if (!file.open(QIODevice::ReadOnly)) {
    qWarning("coresizer: picture %s is not built in", spec.resource);
    return picture;
  }
  const DecodedJpeg decoded = decodeJpeg(file.readAll());
  if (decoded.image.isNull()) {
    qWarning("coresizer: picture %s: %s", spec.resource, qUtf8Printable(decoded.error));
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

QWidget* createButton(QWidget& window, const ControlSpec& spec) {
  auto* button = new QPushButton(text(spec.text), &window);
  button->setIcon(glyphIcon(text(spec.resource)));
  button->setIconSize(QSize(16, 16));
  button->setAutoDefault(false);
  applyColours(*button, spec, QPalette::ButtonText);
  return button;
}

QWidget* createRadioButton(QWidget& window, const ControlSpec& spec) {
  auto* radio = new QRadioButton(text(spec.text), &window);
  applyColours(*radio, spec, QPalette::WindowText);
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

QWidget* FormBuilder::create(QWidget& window, const ControlSpec& spec) {
  switch (spec.kind) {
    case ControlKind::Bevel: return createBevel(window);
    case ControlKind::Label: return createLabel(window, spec);
    case ControlKind::InputField:
    case ControlKind::ResultField: return createField(window, spec);
    case ControlKind::Picture: return createPicture(window, spec);
    case ControlKind::RadioButton: return createRadioButton(window, spec);
    case ControlKind::Button: return createButton(window, spec);
  }
  return nullptr;
}

QHash<QString, QWidget*> FormBuilder::build(QWidget& window, std::span<const ControlSpec> layout) {
  QHash<QString, QWidget*> controls;
  std::map<int, QWidget*> tabChain;
  QButtonGroup* radioGroup = nullptr;
  for (const ControlSpec& spec : layout) {
    QWidget* widget = create(window, spec);
    widget->setObjectName(QString::fromLatin1(spec.name));
    widget->setFont(designFont(spec.fontPixels, spec.style));
    widget->setGeometry(spec.left, spec.top, spec.width, spec.height);
    if (spec.kind == ControlKind::Label) {
      // Labels size themselves to their text, as the design expects; never clip it.
      const QSize hint = widget->sizeHint();
      widget->resize(std::max(spec.width, hint.width()), std::max(spec.height, hint.height()));
    }
    if (spec.kind == ControlKind::RadioButton) {
      if (radioGroup == nullptr) radioGroup = new QButtonGroup(&window);
      radioGroup->addButton(static_cast<QRadioButton*>(widget));
    }
    if (spec.tabOrder >= 0) {
      widget->setFocusPolicy(Qt::StrongFocus);
      tabChain[spec.tabOrder] = widget;
    } else if (spec.kind != ControlKind::Bevel) {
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
  for (const ControlSpec& spec : layout) {
    if (spec.kind == ControlKind::Bevel) controls.value(QString::fromLatin1(spec.name))->lower();
  }
  return controls;
}

}  // namespace coresizer
