#include "windowkit/testing/LayoutChecks.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QWidget>
#include <QtMath>
#include <algorithm>
#include <cstdlib>
#include <map>

#include "layout/Colours.h"
#include "layout/DesignFont.h"

namespace windowkit::testing {
namespace {

using layout::ControlKind;
using layout::ControlRow;

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

QString nameOf(const QWidget& window, const ControlRow& row) {
  return window.objectName() + QLatin1Char('.') + QString::fromLatin1(row.name);
}

// The control of that name in this window, not in a window it owns.
const QWidget* controlOf(const QWidget& window, const ControlRow& row) {
  for (const QWidget* widget : window.findChildren<const QWidget*>(QString::fromLatin1(row.name))) {
    if (widget->window() == &window) return widget;
  }
  return nullptr;
}

bool isOfKind(const QWidget& widget, ControlKind kind) {
  switch (kind) {
    case ControlKind::Panel:
    case ControlKind::Bevel: return qobject_cast<const QFrame*>(&widget) != nullptr;
    case ControlKind::Label:
    case ControlKind::Image: return qobject_cast<const QLabel*>(&widget) != nullptr;
    case ControlKind::Edit: return qobject_cast<const QLineEdit*>(&widget) != nullptr;
    case ControlKind::Memo: return qobject_cast<const QPlainTextEdit*>(&widget) != nullptr;
    case ControlKind::RadioButton: return qobject_cast<const QRadioButton*>(&widget) != nullptr;
    case ControlKind::Button:
    case ControlKind::SpeedButton: return qobject_cast<const QPushButton*>(&widget) != nullptr;
  }
  return false;
}

QString shownText(const QWidget& widget) {
  if (auto* label = qobject_cast<const QLabel*>(&widget)) return label->text();
  if (auto* edit = qobject_cast<const QLineEdit*>(&widget)) return edit->text();
  if (auto* memo = qobject_cast<const QPlainTextEdit*>(&widget)) return memo->toPlainText();
  if (auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
  return {};
}

// The widget as it is drawn, in its screen's pixels.
QImage drawn(const QWidget& widget) {
  // Drawing it changes nothing these checks read (QWidget::grab is not const).
  QImage image =
      const_cast<QWidget&>(widget).grab().toImage().convertToFormat(QImage::Format_RGB32);
  image.setDevicePixelRatio(1);
  return image;
}

QRect inPixels(const QRect& area, qreal ratio) {
  return {QPoint(qCeil(area.left() * ratio), qCeil(area.top() * ratio)),
          QPoint(qFloor((area.right() + 1) * ratio) - 1, qFloor((area.bottom() + 1) * ratio) - 1)};
}

// The colour most pixels of `area` have.
QColor commonest(const QImage& image, const QRect& area) {
  std::map<QRgb, int> counts;
  const QRect inside = area & image.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) ++counts[image.pixel(x, y)];
  }
  if (counts.empty()) return {};
  const auto most =
      std::max_element(counts.begin(), counts.end(),
                       [](const auto& a, const auto& b) { return a.second < b.second; });
  return QColor(most->first);
}

int difference(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b))});
}

// How near the pixel nearest to `colour` comes to it: 0 where the colour is drawn.
int nearestTo(const QImage& image, const QColor& colour) {
  int nearest = 255;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      nearest = std::min(nearest, difference(image.pixel(x, y), colour.rgb()));
    }
  }
  return nearest;
}

QColor fromRgb(const layout::Rgb& rgb) { return {rgb.red, rgb.green, rgb.blue}; }

QString shown(const QSize& size) {
  return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// The window's size (with its frame where the table says so), whether it can be resized, and
// its place: the designed one, or the middle of its screen's free area.
QStringList windowPlaceFaults(const QWidget& window, const layout::WindowLayout& layout) {
  QStringList faults;
  const QString name = window.objectName() + QStringLiteral(": ");
  const QSize designed(layout.width, layout.height);
  const QSize size = layout.sizeIsOuter ? window.frameGeometry().size() : window.size();
  if (size != designed) faults << name + QStringLiteral("size ") + shown(size);
  if (layout.fixedSize != (window.minimumSize() == window.maximumSize())) {
    faults << name + (layout.fixedSize ? QStringLiteral("can be resized")
                                       : QStringLiteral("cannot be resized"));
  }
  const QPoint place = window.frameGeometry().topLeft();
  switch (layout.position) {
    case layout::WindowPosition::Default: break;
    case layout::WindowPosition::Designed:
      if (place != QPoint(layout.left, layout.top)) {
        faults << name + QStringLiteral("at %1,%2").arg(place.x()).arg(place.y());
      }
      break;
    case layout::WindowPosition::ScreenCentre: {
      const QPoint off =
          window.frameGeometry().center() - window.screen()->availableGeometry().center();
      if (std::abs(off.x()) > 1 || std::abs(off.y()) > 1) {
        faults << name + QStringLiteral("%1,%2 off the screen's centre").arg(off.x()).arg(off.y());
      }
      break;
    }
  }
  return faults;
}

class Report {
 public:
  Report(const QWidget& window, const ControlRow& row, QStringList& faults)
      : name_(nameOf(window, row)), faults_(faults) {}

  template <typename T>
  void expect(const char* what, const T& actual, const T& expected) {
    if (actual == expected) return;
    faults_ << QStringLiteral("%1: %2 is %3, designed %4")
                   .arg(name_, QString::fromLatin1(what), show(actual), show(expected));
  }
  void expectThat(bool holds, const QString& what) {
    if (!holds) faults_ << name_ + QStringLiteral(": ") + what;
  }

 private:
  static QString show(const QString& value) { return QLatin1Char('"') + value + QLatin1Char('"'); }
  static QString show(const QColor& value) { return value.name(); }
  static QString show(const QPoint& value) {
    return QStringLiteral("%1,%2").arg(value.x()).arg(value.y());
  }
  static QString show(const QSize& value) {
    return QStringLiteral("%1x%2").arg(value.width()).arg(value.height());
  }
  static QString show(int value) { return QString::number(value); }
  static QString show(bool value) { return value ? QStringLiteral("on") : QStringLiteral("off"); }

  QString name_;
  QStringList& faults_;
};

// The font the text is shown in, as the font database resolves it: a stand-in of the
// design font at the row's size and style, or else its parent's.
void compareFont(Report& report, const QWidget& widget, const ControlRow& row) {
  const QFontInfo shown(widget.font());
  const QFontInfo inherited(widget.parentWidget()->font());
  const bool own = row.font.pixels != 0 || row.font.style != layout::FontStyle::Regular;
  report.expect("font size", shown.pixelSize(),
                row.font.pixels != 0 ? row.font.pixels : inherited.pixelSize());
  report.expect("bold", shown.bold(),
                own ? row.font.style != layout::FontStyle::Regular : inherited.bold());
  report.expect("italic", shown.italic(),
                own ? row.font.style == layout::FontStyle::BoldItalic : inherited.italic());
  const bool standIn =
      std::any_of(layout::kFontSubstitutes.begin(), layout::kFontSubstitutes.end(),
                  [&](const char* family) { return shown.family() == QLatin1String(family); });
  report.expectThat(standIn, QStringLiteral("shown in ") + shown.family());
}

// How far the pixel of a text nearest to its colour may lie from it: the stems of small
// antialiased text may cover no pixel whole (a thin 11-pixel "0" comes to 37). No blend of
// one designed colour with a light ground comes this near to another.
constexpr int kTextColourTolerance = 48;

// What a person sees of a control's colours: its text drawn in the row's colour (the
// window's own for WindowText), and an edit box or memo on the row's ground, where
// `windowGround` is what the window itself shows around its controls.
void compareColours(Report& report, const QWidget& window, const QColor& windowGround,
                    const QWidget& widget, const ControlRow& row) {
  const bool field = row.kind == ControlKind::Edit || row.kind == ControlKind::Memo;
  const bool text = row.kind != ControlKind::Image && !shownText(widget).trimmed().isEmpty();
  if (!field && !text) return;
  const QImage image = drawn(widget);
  if (text) {
    const auto designed = layout::rgb(row.colour);
    const QColor colour = designed ? fromRgb(*designed)
                                   : window.palette().color(QPalette::Active, QPalette::WindowText);
    const int nearest = nearestTo(image, colour);
    report.expectThat(
        nearest <= kTextColourTolerance,
        QStringLiteral("no text drawn in %1 (nearest %2 off)").arg(colour.name()).arg(nearest));
  }
  if (!field) return;
  // Inside the frame, where the text leaves it, the ground shows.
  const QRect inside = inPixels(widget.rect().adjusted(3, 3, -3, -3), widget.devicePixelRatioF());
  const QColor ground = commonest(image, inside);
  const QColor base = window.palette().color(QPalette::Active, QPalette::Base);
  switch (row.background) {
    case layout::Background::Base: report.expect("ground", ground, base); break;
    case layout::Background::Window: report.expect("ground", ground, windowGround); break;
    case layout::Background::Note:
      report.expectThat(
          ground.lightness() >= 160 && ground != base && ground != windowGround,
          QStringLiteral("note ground %1 not a light colour of its own").arg(ground.name()));
      break;
    case layout::Background::MediumGrey:
      report.expect("ground", ground, fromRgb(layout::kMediumGrey));
      break;
  }
}

void comparePlace(Report& report, const QWidget& widget, const ControlRow& row) {
  const QPoint origin = widget.parentWidget()->contentsRect().topLeft();
  report.expect("place", widget.pos() - origin, QPoint(row.place.left, row.place.top));
  const QSize designed(row.place.width, row.place.height);
  if (row.kind == ControlKind::Label) {
    // A label may have grown to its text, never shrunk.
    report.expectThat(widget.width() >= designed.width() && widget.height() >= designed.height(),
                      QStringLiteral("label smaller than designed"));
  } else {
    report.expect("size", widget.size(), designed);
  }
}

}  // namespace

QStringList differencesFromLayout(const QWidget& window, const layout::WindowLayout& layout) {
  QStringList faults;
  if (window.objectName() != QString::fromLatin1(layout.name)) {
    faults << QStringLiteral("window %1 is not %2").arg(window.objectName(), layout.name);
  }
  if (window.windowTitle() != text(layout.caption)) {
    faults << window.objectName() + QStringLiteral(": caption \"") + window.windowTitle() +
                  QLatin1Char('"');
  }
  if (window.font().pixelSize() != layout.fontPixels) {
    faults << window.objectName() + QStringLiteral(": window font size ") +
                  QString::number(window.font().pixelSize());
  }
  faults << windowPlaceFaults(window, layout);
  const QImage windowImage = drawn(window);
  const QColor windowGround = commonest(windowImage, windowImage.rect());
  for (const ControlRow& row : layout.controls) {
    const QWidget* widget = controlOf(window, row);
    if (widget == nullptr) {
      faults << nameOf(window, row) + QStringLiteral(": missing");
      continue;
    }
    Report report(window, row, faults);
    report.expectThat(isOfKind(*widget, row.kind), QStringLiteral("of another kind"));
    report.expect("parent", widget->parentWidget()->objectName(),
                  *row.parent ? QString::fromLatin1(row.parent) : window.objectName());
    comparePlace(report, *widget, row);
    report.expect("text", shownText(*widget), text(row.text));
    // A window may name a control's key after its designed hint.
    const QString hint = text(row.hint);
    const QString tip = widget->toolTip();
    report.expectThat(hint.isEmpty() ? tip.isEmpty() : tip.startsWith(hint),
                      QStringLiteral("hint \"") + tip + QStringLiteral("\""));
    report.expect("accessible name", widget->accessibleName(), text(row.accessibleName));
    compareFont(report, *widget, row);
    compareColours(report, window, windowGround, *widget, row);
    if (row.tabOrder < 0) report.expect("takes focus", widget->focusPolicy() != Qt::NoFocus, false);
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) {
      report.expect("read-only", edit->isReadOnly(), row.readOnly);
    }
    if (*row.picture) {
      bool shown = false;
      if (auto* image = qobject_cast<const QLabel*>(widget)) shown = !image->pixmap().isNull();
      if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        shown = !button->icon().isNull();
      }
      report.expectThat(shown, QStringLiteral("shows no picture"));
    }
  }
  return faults;
}

QStringList textsThatDoNotFit(const QWidget& window, const layout::WindowLayout& layout) {
  QStringList faults;
  for (const ControlRow& row : layout.controls) {
    const QWidget* widget = controlOf(window, row);
    if (widget == nullptr) continue;
    const QFontMetrics metrics(widget->font());
    bool fits = true;
    if (auto* label = qobject_cast<const QLabel*>(widget)) {
      fits = metrics.horizontalAdvance(label->text()) <= label->width() &&
             label->sizeHint().width() <= label->width() &&
             label->sizeHint().height() <= label->height();
    } else if (auto* edit = qobject_cast<const QLineEdit*>(widget)) {
      fits = metrics.horizontalAdvance(edit->text()) <= edit->contentsRect().width();
    } else if (auto* memo = qobject_cast<const QPlainTextEdit*>(widget)) {
      const QFontMetrics memoMetrics(memo->font());
      const int room =
          memo->viewport()->width() - 2 * static_cast<int>(memo->document()->documentMargin());
      for (const QString& line : memo->toPlainText().split(QLatin1Char('\n'))) {
        fits = fits && memoMetrics.horizontalAdvance(line) <= room;
      }
    } else if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      fits = button->sizeHint().width() <= button->width();
    }
    if (!fits) faults << nameOf(window, row) + QStringLiteral(": text cut");
  }
  return faults;
}

QStringList controlsOutsideTheirParent(const QWidget& window, const layout::WindowLayout& layout) {
  QStringList faults;
  for (const ControlRow& row : layout.controls) {
    const QWidget* widget = controlOf(window, row);
    if (widget == nullptr) continue;
    if (!widget->parentWidget()->contentsRect().contains(widget->geometry())) {
      faults << nameOf(window, row) + QStringLiteral(": outside its parent");
    }
  }
  return faults;
}

}  // namespace windowkit::testing
