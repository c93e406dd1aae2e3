// The window kit on small tables of its own: what the builder promises beyond
// "each control as its row says", which the programs' window tests check on their
// real tables.
#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>
#include <array>
#include <cstdlib>

#include "layout/ControlRow.h"
#include "windowkit/EditBox.h"
#include "windowkit/WindowBuilder.h"

using layout::ControlKind;
using layout::ControlRow;

namespace {

// The width a widget has when it is first painted.
class PaintWatch final : public QObject {
 public:
  explicit PaintWatch(QWidget& widget) { widget.installEventFilter(this); }
  int firstPaintWidth = 0;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && firstPaintWidth == 0)
      firstPaintWidth = static_cast<QWidget*>(watched)->width();
    return false;
  }
};

// A 32 x 16 glyph strip on an opaque key colour: a white normal glyph, a grey one.
class StripPictures final : public windowkit::PictureLoader {
 public:
  QImage load(const char*) const override {
    QImage strip(32, 16, QImage::Format_ARGB32);
    strip.fill(QColor(255, 0, 255));
    for (int y = 4; y < 12; ++y) {
      for (int x = 4; x < 12; ++x) {
        strip.setPixel(x, y, qRgb(255, 255, 255));
        strip.setPixel(16 + x, y, qRgb(128, 128, 128));
      }
    }
    return strip;
  }
};

constexpr std::array kRows{
    ControlRow{.name = "Box", .kind = ControlKind::Panel, .place = {10, 10, 200, 100}},
    ControlRow{.name = "Caption",
               .kind = ControlKind::Label,
               .parent = "Box",
               .place = {5, 5, 10, 13},
               .text = "A caption far wider than its designed place"},
    ControlRow{.name = "R1",
               .kind = ControlKind::RadioButton,
               .parent = "Box",
               .place = {5, 30, 90, 17},
               .text = "One",
               .tabOrder = 0},
    ControlRow{.name = "R2",
               .kind = ControlKind::RadioButton,
               .parent = "Box",
               .place = {5, 50, 90, 17},
               .text = "Two",
               .tabOrder = 1},
    ControlRow{.name = "R3",
               .kind = ControlKind::RadioButton,
               .place = {220, 10, 70, 17},
               .text = "Three",
               .tabOrder = 2},
    ControlRow{.name = "First",
               .kind = ControlKind::Edit,
               .place = {10, 120, 80, 21},
               .text = "12",
               .tabOrder = 0,
               .autoSelect = true},
    ControlRow{.name = "Second",
               .kind = ControlKind::Edit,
               .place = {100, 120, 80, 21},
               .text = "34",
               .tabOrder = 1},
    ControlRow{.name = "Frame", .kind = ControlKind::Bevel, .place = {2, 2, 296, 196}},
    ControlRow{.name = "Go",
               .kind = ControlKind::Button,
               .place = {10, 150, 121, 33},
               .text = "Go",
               .tabOrder = 3,
               .picture = "test/strip.png"},
};

constexpr int kNarrow = 10;  // far narrower than the label's text
constexpr std::array kPromptRows{layout::ControlRow{"Label1", layout::ControlKind::Label, "",
                                                    layout::Place{8, 8, kNarrow, 13},
                                                    "A prompt much wider than its place :"}};

layout::WindowLayout windowLayout(const char* name) {
  return {.name = name,
          .caption = name,
          .position = layout::WindowPosition::Designed,
          .width = 300,
          .height = 60,
          .fixedSize = true,
          .fontPixels = 11,
          .controls = kPromptRows};
}

bool holdsItsText(const QLabel& label) {
  return label.width() >= label.fontMetrics().horizontalAdvance(label.text());
}

}  // namespace

class WindowBuilderTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QWidget> window_;
  windowkit::Controls controls_;

  template <typename T>
  T* control(const char* name) {
    return windowkit::controlNamed<T>(controls_, name);
  }
  void showAndActivate() {
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }

 private slots:
  void init() {
    window_ = std::make_unique<QWidget>();
    window_->resize(300, 200);
    controls_ = windowkit::buildControls(*window_, kRows, window_->font(), StripPictures());
  }
  void cleanup() { window_.reset(); }

  // A hidden window measures no text; shown, its labels grow to their text.
  void labelsGrowWhenTheWindowIsFirstShown() {
    auto* caption = control<QLabel>("Caption");
    QCOMPARE(caption->width(), 10);
    showAndActivate();
    QVERIFY(caption->width() >= caption->fontMetrics().horizontalAdvance(caption->text()));
    QCOMPARE(caption->pos(), QPoint(1 + 5, 1 + 5));  // inside the panel's border
  }

  // The labels are fitted as the window is first exposed: before their first painting,
  // so that no label is ever painted cut to its designed size.
  void labelsAreFittedBeforeTheyArePainted() {
    auto* caption = control<QLabel>("Caption");
    PaintWatch watch(*caption);
    showAndActivate();
    QTRY_VERIFY(watch.firstPaintWidth > 0);
    QCOMPARE(watch.firstPaintWidth, caption->width());
    QVERIFY(caption->width() >= caption->fontMetrics().horizontalAdvance(caption->text()));
  }

  // The radio buttons of one parent are one choice, apart from another parent's.
  void radioButtonsChooseWithinTheirParent() {
    control<QRadioButton>("R3")->setChecked(true);
    control<QRadioButton>("R1")->setChecked(true);
    control<QRadioButton>("R2")->setChecked(true);
    QVERIFY(!control<QRadioButton>("R1")->isChecked());
    QVERIFY(control<QRadioButton>("R3")->isChecked());
  }

  // Though tabled after others, a bevel is drawn behind them.
  void bevelsLieBehindTheOtherControls() {
    QCOMPARE(window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).front(),
             control<QWidget>("Frame"));
  }

  void onlyTabStopsTakeTheFocus() {
    QCOMPARE(control<QLabel>("Caption")->focusPolicy(), Qt::NoFocus);
    QCOMPARE(control<QWidget>("Box")->focusPolicy(), Qt::NoFocus);
    QVERIFY(control<QWidget>("First")->focusPolicy() & Qt::TabFocus);
  }

  // The glyph strip: the bottom-left colour drops out, the second half is the greyed glyph.
  void glyphStripGivesTheNormalAndTheGreyedGlyph() {
    const QIcon icon = control<QPushButton>("Go")->icon();
    QCOMPARE(control<QPushButton>("Go")->iconSize(), QSize(16, 16));
    const QImage normal = icon.pixmap(16, 16, QIcon::Normal).toImage();
    const QImage greyed = icon.pixmap(16, 16, QIcon::Disabled).toImage();
    QCOMPARE(qAlpha(normal.pixel(0, 15)), 0);
    QCOMPARE(QColor(normal.pixel(8, 8)), QColor(255, 255, 255));
    QCOMPARE(QColor(greyed.pixel(8, 8)), QColor(128, 128, 128));
  }

  // Focus that does not come from the mouse selects the whole text where the row asks.
  void autoSelectOnlyWhereTabled() {
    showAndActivate();
    auto* first = control<windowkit::EditBox>("First");
    auto* second = control<windowkit::EditBox>("Second");
    second->setFocus(Qt::OtherFocusReason);
    QCOMPARE(second->selectedText(), QString());
    first->setFocus(Qt::OtherFocusReason);
    QCOMPARE(first->selectedText(), QStringLiteral("12"));
    second->setFocus(Qt::MouseFocusReason);
    first->setFocus(Qt::MouseFocusReason);
    QCOMPARE(first->selectedText(), QString());
  }

  // Typed characters pass the key filter, each key's text and an input method's whole
  // commit in one call with the box's text before it; Backspace reaches it as "\b".
  void keyFilterDecidesWhatIsTyped() {
    showAndActivate();
    auto* first = control<windowkit::EditBox>("First");
    QStringList offered;
    first->setKeyFilter([&offered](const QString& current, const QString& typed) {
      offered << current + QLatin1Char('|') + typed;
      QString passed;
      for (const QChar c : typed) {
        if (c.isDigit()) passed += c;  // letters and Backspace are swallowed
      }
      return passed;
    });
    first->setFocus(Qt::MouseFocusReason);
    first->setCursorPosition(2);
    QTest::keyClicks(first, "3a4");
    QTest::keyClick(first, Qt::Key_Backspace);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("5b67"));
    QCoreApplication::sendEvent(first, &commit);
    QCOMPARE(first->text(), QStringLiteral("1234567"));
    QCOMPARE(offered,
             (QStringList{QStringLiteral("12|3"), QStringLiteral("123|a"), QStringLiteral("123|4"),
                          QStringLiteral("1234|\b"), QStringLiteral("1234|5b67")}));
  }

  // A commit longer than the room the box has left keeps its first characters, as many as
  // fit; the selection and the commit's replacement range make room.
  void commitFillsTheRoomLeft() {
    showAndActivate();
    auto* first = control<windowkit::EditBox>("First");
    first->setKeyFilter([](const QString&, const QString& typed) { return typed; });
    first->setMaxLength(5);
    first->setFocus(Qt::MouseFocusReason);
    first->setCursorPosition(2);
    auto commit = [first](const QString& text, int replacementStart = 0,
                          int replacementLength = 0) {
      QInputMethodEvent event;
      event.setCommitString(text, replacementStart, replacementLength);
      QCoreApplication::sendEvent(first, &event);
    };
    commit(QStringLiteral("34567"));
    QCOMPARE(first->text(), QStringLiteral("12345"));
    commit(QStringLiteral("67"), -2, 2);  // in place of the last two
    QCOMPARE(first->text(), QStringLiteral("12367"));
    first->selectAll();
    commit(QStringLiteral("98765432"));
    QCOMPARE(first->text(), QStringLiteral("98765"));
  }

  // Leaving a box for another control of its window is its exit.
  void leavingTheBoxIsItsExit() {
    showAndActivate();
    auto* first = control<windowkit::EditBox>("First");
    first->setFocus(Qt::OtherFocusReason);
    QSignalSpy exits(first, &windowkit::EditBox::exited);
    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<QWidget>("Second"));
    QCOMPARE(exits.count(), 1);
    QCOMPARE(exits.front().front().value<Qt::FocusReason>(), Qt::TabFocusReason);
  }

  // A label grows to its whole text, to the size of its own size hint, when its own
  // window is first shown; the showing of the window that owns it leaves it as it is,
  // so that a hidden dialog's fonts wait for the dialog.
  void labelsGrowWhenTheirOwnWindowIsShown() {
    QWidget main;
    QWidget dialog(&main, Qt::Window);
    windowkit::buildWindow(main, windowLayout("Main"));
    windowkit::buildWindow(dialog, windowLayout("Dialog"));
    auto* mainLabel = main.findChild<QLabel*>("Label1", Qt::FindDirectChildrenOnly);
    auto* dialogLabel = dialog.findChild<QLabel*>("Label1");
    QVERIFY(mainLabel != nullptr && dialogLabel != nullptr);
    QCOMPARE(mainLabel->width(), kNarrow);

    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QVERIFY(holdsItsText(*mainLabel));
    QCOMPARE(mainLabel->size(), mainLabel->sizeHint());
    QCOMPARE(dialogLabel->width(), kNarrow);

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(holdsItsText(*dialogLabel));
    QCOMPARE(dialogLabel->size(), dialogLabel->sizeHint());
  }

  // Shown, the window has the designed size, of its client area or with its frame, at its
  // designed place or in the middle of the screen's free area; a fixed one cannot be resized.
  void windowTakesItsDesignedSizeAndPlace_data() {
    QTest::addColumn<layout::WindowPosition>("position");
    QTest::addColumn<bool>("sizeIsOuter");
    QTest::addColumn<bool>("fixedSize");
    QTest::addColumn<QRect>("client");  // invalid: centred, of the outer size 300x200
    QTest::newRow("client size, designed place")
        << layout::WindowPosition::Designed << false << true << QRect(40, 30, 300, 200);
    QTest::newRow("outer size, centred")
        << layout::WindowPosition::ScreenCentre << true << false << QRect();
    QTest::newRow("fixed outer size, centred")
        << layout::WindowPosition::ScreenCentre << true << true << QRect();
  }
  void windowTakesItsDesignedSizeAndPlace() {
    QFETCH(layout::WindowPosition, position);
    QFETCH(bool, sizeIsOuter);
    QFETCH(bool, fixedSize);
    QFETCH(QRect, client);
    QWidget window;
    windowkit::buildWindow(window, {.name = "Window",
                                    .position = position,
                                    .left = 40,
                                    .top = 30,
                                    .width = 300,
                                    .height = 200,
                                    .sizeIsOuter = sizeIsOuter,
                                    .fixedSize = fixedSize,
                                    .fontPixels = 11,
                                    .controls = kPromptRows});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (client.isValid()) {
      QCOMPARE(window.geometry().size(), client.size());
      QCOMPARE(window.frameGeometry().topLeft(), client.topLeft());
    } else {
      QCOMPARE(window.frameGeometry().size(), QSize(300, 200));
      const QPoint off =
          window.frameGeometry().center() - window.screen()->availableGeometry().center();
      QVERIFY2(std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1,
               qPrintable(QStringLiteral("%1,%2 off the centre").arg(off.x()).arg(off.y())));
    }
    QCOMPARE(window.minimumSize() == window.maximumSize(), fixedSize);
  }

  // A centred window larger than the screen's free area starts at the area's edge where
  // it does not fit, so that its title bar stays on the screen; where it fits, it is centred.
  void centredWindowKeepsItsTitleBarOnTheScreen_data() {
    QTest::addColumn<int>("extraWidth");  // beyond the free area's, or below it if negative
    QTest::addColumn<int>("extraHeight");
    QTest::newRow("too tall") << -100 << 51;
    QTest::newRow("too wide") << 300 << -100;
    QTest::newRow("too large") << 10 << 10;
  }
  void centredWindowKeepsItsTitleBarOnTheScreen() {
    QFETCH(int, extraWidth);
    QFETCH(int, extraHeight);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    windowkit::buildWindow(window, {.name = "Window",
                                    .position = layout::WindowPosition::ScreenCentre,
                                    .width = area.width() + extraWidth,
                                    .height = area.height() + extraHeight,
                                    .sizeIsOuter = true,
                                    .fontPixels = 11,
                                    .controls = kPromptRows});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect frame = window.frameGeometry();
    const QPoint off = frame.center() - area.center();
    if (extraWidth > 0) {
      QCOMPARE(frame.left(), area.left());
    } else {
      QVERIFY2(std::abs(off.x()) <= 1, qPrintable(QString::number(off.x())));
    }
    if (extraHeight > 0) {
      QCOMPARE(frame.top(), area.top());
    } else {
      QVERIFY2(std::abs(off.y()) <= 1, qPrintable(QString::number(off.y())));
    }
  }

  // Building a window leaves the application's fonts as they were: the default one and
  // the ones a platform theme gives particular kinds of widget (here menus).
  void buildingLeavesTheApplicationFonts() {
    const QFont defaultFont = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("Serif"), 20), "QMenu");
    QWidget window;
    windowkit::buildWindow(window, windowLayout("Window"));
    QCOMPARE(QApplication::font(), defaultFont);
    QCOMPARE(QApplication::font("QMenu").family(), QStringLiteral("Serif"));
    QCOMPARE(QApplication::font("QMenu").pointSize(), 20);
  }
};

QTEST_MAIN(WindowBuilderTest)
#include "WindowBuilderTest.moc"
