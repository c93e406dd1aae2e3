// What the kit draws in its own way, pixel for pixel against what stock Qt draws for the
// same control, at the screen's scale (run at 1x and 2x): a label's first painting, a
// push button with a text colour of its own, an edit box given its font before it was
// first shown. A Qt whose stock drawing changes shows here.
#include <QBackingStore>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <array>
#include <memory>

#include "layout/ControlRow.h"
#include "layout/WindowLayout.h"
#include "windowkit/WindowBuilder.h"

using layout::ControlKind;
using layout::ControlRow;

namespace {

constexpr std::array kRows{
    // Designed far smaller than its text: it grows to its text when the window is first shown.
    ControlRow{.name = "Label1",
               .kind = ControlKind::Label,
               .place = {8, 8, 4, 4},
               .text = "Частота, кГц :",
               .font = {13, layout::FontStyle::Bold},
               .colour = layout::Colour::Navy},
    ControlRow{.name = "Button1",
               .kind = ControlKind::Button,
               .place = {8, 40, 161, 33},
               .text = "ВЬIЧИСЛИТЬ !",
               .font = {15, layout::FontStyle::Bold},
               .colour = layout::Colour::Blue,
               .tabOrder = 0},
    ControlRow{.name = "Edit1",
               .kind = ControlKind::Edit,
               .place = {8, 80, 120, 30},
               .text = "12,5",
               .font = {19, layout::FontStyle::Bold},
               .tabOrder = 1},
};

const layout::WindowLayout kWindow{.name = "Window",
                                   .width = 200,
                                   .height = 260,
                                   .fixedSize = true,
                                   .fontPixels = 12,
                                   .colours = layout::WindowColours::Light,
                                   .controls = kRows};

// Below the built controls, clear of them.
constexpr int kReferenceTop = 130;

// A stock widget of the control's class, showing the same text in the same font and colours.
QWidget* makeReference(QWidget& window, const QWidget& control) {
  QWidget* reference = nullptr;
  if (auto* label = qobject_cast<const QLabel*>(&control)) {
    auto* stock = new QLabel(label->text(), &window);
    stock->setTextFormat(Qt::PlainText);
    stock->setAlignment(label->alignment());
    reference = stock;
  } else if (auto* button = qobject_cast<const QPushButton*>(&control)) {
    auto* stock = new QPushButton(button->text(), &window);
    stock->setAutoDefault(button->autoDefault());
    reference = stock;
  } else if (auto* edit = qobject_cast<const QLineEdit*>(&control)) {
    auto* stock = new QLineEdit(&window);
    stock->setFont(control.font());
    stock->setText(edit->text());
    reference = stock;
  }
  Q_ASSERT(reference != nullptr);
  reference->setFocusPolicy(Qt::NoFocus);
  reference->setFont(control.font());
  reference->setPalette(control.palette());
  return reference;
}

// One format, no device pixel ratio: the pixels alone.
QImage pixels(const QImage& image) {
  QImage plain = image.convertToFormat(QImage::Format_ARGB32);
  plain.setDevicePixelRatio(1);
  return plain;
}

// Some text on its ground, not the ground alone.
bool showsSomething(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != image.pixel(0, 0)) return true;
    }
  }
  return false;
}

QRect onScreen(const QRect& place, qreal ratio) {
  return {QPoint(qRound(place.left() * ratio), qRound(place.top() * ratio)),
          QSize(qRound(place.width() * ratio), qRound(place.height() * ratio))};
}

}  // namespace

class StockDrawingTest : public QObject {
  Q_OBJECT

 private slots:
  void drawsAsStockQt_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("shown");
    QTest::newRow("label, first painting") << "Label1" << true;
    QTest::newRow("coloured button") << "Button1" << true;
    QTest::newRow("coloured button, never shown") << "Button1" << false;
    QTest::newRow("edit box") << "Edit1" << true;
    QTest::newRow("edit box, never shown") << "Edit1" << false;
  }
  void drawsAsStockQt() {
    QFETCH(QString, control);
    QFETCH(bool, shown);
    QWidget window;
    const windowkit::Controls built = windowkit::buildWindow(window, kWindow);
    QWidget* own = built.value(control);
    QVERIFY(own != nullptr);
    const bool label = qobject_cast<QLabel*>(own) != nullptr;

    QWidget* reference = makeReference(window, *own);
    // A label is measured as its window is first shown: the stock one takes its own measure.
    const QSize size = label ? reference->sizeHint() : own->size();
    reference->setGeometry(QRect(QPoint(own->x(), kReferenceTop), size));
    reference->setVisible(shown);
    if (shown) {
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    QCOMPARE(own->size(), reference->size());

    if (label) {
      // The label draws itself in its first painting only, as the window is first exposed:
      // read back from the window's pixels, beside the stock label painted with it.
      QCoreApplication::processEvents();
      // The offscreen screen paints a window into an image: its backing store.
      const auto* painted = dynamic_cast<const QImage*>(window.backingStore()->paintDevice());
      QVERIFY(painted != nullptr);
      const QImage shot = *painted;
      const qreal ratio = window.devicePixelRatioF();
      QCOMPARE(shot.size(), onScreen(window.rect(), ratio).size());
      const QImage drawn = pixels(shot.copy(onScreen(own->geometry(), ratio)));
      QVERIFY(showsSomething(drawn));
      QCOMPARE(drawn, pixels(shot.copy(onScreen(reference->geometry(), ratio))));
    } else {
      const QImage drawn = pixels(own->grab().toImage());
      QVERIFY(showsSomething(drawn));
      QCOMPARE(drawn, pixels(reference->grab().toImage()));
    }
  }
};

QTEST_MAIN(StockDrawingTest)
#include "StockDrawingTest.moc"
