// The main window and the switching of the dialogs, under the offscreen platform.
#include <QAccessible>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "ProgramWindows.h"
#include "tankcalc/Dialogs.h"
#include "tankcalc/layout/Launcher.h"
#include "tankcalc/layout/Windows.h"
#include "windowkit/ApplicationSetup.h"
#include "windowkit/Language.h"
#include "windowkit/testing/InLanguage.h"
#include "windowkit/testing/LayoutChecks.h"
#include "windowkit/testing/RecordingBoxes.h"

using windowkit::testing::inLanguage;

using namespace tankcalc::ui;

class WindowsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<windowkit::testing::RecordingBoxes> boxes_;
  std::unique_ptr<ProgramWindows> windows_;

  QPushButton* speedButton(const QString& name) {
    return windows_->Form1.findChild<QPushButton*>(name);
  }
  QPlainTextEdit* memo() { return windows_->Form1.findChild<QPlainTextEdit*>("Memo1"); }
  QWidget* dialog(int form) { return &windows_->dialog(form); }
  // The windows in the order of their tables: Form1, then Form2..Form6.
  QWidget* window(std::size_t index) {
    return index == 0 ? static_cast<QWidget*>(&windows_->Form1)
                      : dialog(static_cast<int>(index) + 1);
  }

 private slots:
  void initTestCase() {
    windowkit::setUpApplication(tankcalc::layout::identity(windowkit::applicationLanguage()));
  }
  void init() {
    boxes_ = std::make_unique<windowkit::testing::RecordingBoxes>();
    windows_ = std::make_unique<ProgramWindows>(*boxes_);
    windows_->Form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&windows_->Form1));
  }
  void cleanup() {
    windows_.reset();
    boxes_.reset();
  }

  void mainWindowCaptionAndClientSize() {
    QCOMPARE(windows_->Form1.windowTitle(),
             inLanguage("/K.Zarvoth/ Расчет контуров", "/K.Zarvoth/ LC circuit calculator"));
    QCOMPARE(windows_->Form1.size(), QSize(370, 313));
    QCOMPARE(windows_->Form1.minimumSize(), windows_->Form1.maximumSize());
    // The window class is the ASCII id of the desktop entry; the title is the
    // program's name for the user, also for a screen reader.
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("ru.radiocalc.tankcalc"));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("ru.radiocalc.tankcalc"));
    QCOMPARE(windowkit::applicationTitle(),
             inLanguage("Расчеты контуров", "LC Circuit Calculator"));
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    QVERIFY(application);
    QCOMPARE(application->text(QAccessible::Name),
             inLanguage("Расчеты контуров", "LC Circuit Calculator"));
  }

  // "MS Sans Serif" is not on Linux; its Cyrillic-capable substitute (Debian's
  // fonts-liberation2) must be the one in use, with the designed pixel sizes.
  void designedFontIsSubstituted() {
    const QFontInfo mainFont(windows_->Form1.font());
    QCOMPARE(mainFont.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(mainFont.pixelSize(), 12);
    QCOMPARE(QFontInfo(windows_->Form2.font()).pixelSize(), 11);
    QVERIFY(QFontInfo(windows_->Form2.findChild<QLabel*>("Label1")->font()).bold());
  }

  // Each dialog starts hidden, at its designed place (windowsAreBuiltAsTheirTables).
  void dialogsStartHiddenAtTheirPlaces() {
    for (int form = tankcalc::kFirstDialog; form <= tankcalc::kLastDialog; ++form)
      QVERIFY(dialog(form)->isHidden());
    // Two designed places as anchors.
    QCOMPARE(dialog(2)->windowTitle(),
             inLanguage("Расчет индуктивности", "Inductance calculation"));
    QCOMPARE(dialog(2)->geometry(), QRect(7, 323, 401, 91));
    QCOMPARE(dialog(5)->geometry(), QRect(226, 13, 401, 135));
  }

  void speedButtonTogglesItsDialog_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("form");
    for (const tankcalc::layout::LauncherButton& entry : tankcalc::layout::kLauncher) {
      if (entry.form == tankcalc::layout::kEndsTheProgram) continue;
      QTest::newRow(entry.button) << QString::fromLatin1(entry.button) << entry.form;
    }
  }
  void speedButtonTogglesItsDialog() {
    QFETCH(QString, button);
    QFETCH(int, form);
    QTest::mouseClick(speedButton(button), Qt::LeftButton);
    for (int other = tankcalc::kFirstDialog; other <= tankcalc::kLastDialog; ++other) {
      QCOMPARE(dialog(other)->isVisible(), other == form);
    }
    QTest::mouseClick(speedButton(button), Qt::LeftButton);
    for (int other = tankcalc::kFirstDialog; other <= tankcalc::kLastDialog; ++other)
      QVERIFY(dialog(other)->isHidden());
    QVERIFY(windows_->Form1.isVisible());
  }

  void allFiveDialogsVisibleAtOnce() {
    for (const char* name :
         {"SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4", "SpeedButton5"}) {
      QTest::mouseClick(speedButton(QString::fromLatin1(name)), Qt::LeftButton);
    }
    for (int form = tankcalc::kFirstDialog; form <= tankcalc::kLastDialog; ++form)
      QVERIFY(dialog(form)->isVisible());
    // Each button still toggles only its own dialog.
    QTest::mouseClick(speedButton("SpeedButton3"), Qt::LeftButton);
    for (int form = tankcalc::kFirstDialog; form <= tankcalc::kLastDialog; ++form)
      QCOMPARE(dialog(form)->isVisible(), form != 4);
  }

  void theTwoInductanceButtonsOpenDifferentDialogs() {
    QPushButton* blue = speedButton("SpeedButton1");
    QPushButton* green = speedButton("SpeedButton5");
    QCOMPARE(blue->text(), inLanguage("Индуктивность", "Inductance"));
    QCOMPARE(green->text(), blue->text());
    QTest::mouseClick(blue, Qt::LeftButton);
    QVERIFY(dialog(2)->isVisible());
    QVERIFY(dialog(6)->isHidden());
    QTest::mouseClick(green, Qt::LeftButton);
    QVERIFY(dialog(6)->isVisible());
    QVERIFY(dialog(2)->isVisible());
  }

  void speedButtonsTakeNoFocus() {
    for (QPushButton* button : windows_->Form1.findChildren<QPushButton*>()) {
      QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }
  }

  void closeBoxHidesTheDialogAndKeepsTheProgram() {
    QTest::mouseClick(speedButton("SpeedButton2"), Qt::LeftButton);
    QPointer<QWidget> form3 = dialog(3);
    bool loopRanOn = false;
    QTimer::singleShot(0, [&] {
      QVERIFY(form3->close());
      QTimer::singleShot(0, [&] {
        loopRanOn = true;
        windows_->Form1.close();
      });
    });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(loopRanOn);
    QVERIFY(!form3.isNull());
    QVERIFY(form3->isHidden());
    // Its button brings it back.
    QTest::mouseClick(speedButton("SpeedButton2"), Qt::LeftButton);
    QVERIFY(form3->isVisible());
  }

  void closingTheMainWindowEndsTheEventLoop_data() {
    QTest::addColumn<bool>("exitButton");
    QTest::addColumn<bool>("dialogsOpen");
    QTest::newRow("SpeedButton10") << true << false;
    QTest::newRow("SpeedButton10, all dialogs open") << true << true;
    QTest::newRow("close box") << false << false;
    QTest::newRow("close box, all dialogs open") << false << true;
  }
  void closingTheMainWindowEndsTheEventLoop() {
    QFETCH(bool, exitButton);
    QFETCH(bool, dialogsOpen);
    if (dialogsOpen) {
      for (int form = tankcalc::kFirstDialog; form <= tankcalc::kLastDialog; ++form)
        dialog(form)->show();
    }
    QTimer::singleShot(0, [&] {
      if (exitButton) {
        QTest::mouseClick(speedButton("SpeedButton10"), Qt::LeftButton);
      } else {
        windows_->Form1.close();
      }
    });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(windows_->Form1.isHidden());
  }

  void hideAndShowKeepFieldTextsAndResult() {
    QTest::mouseClick(speedButton("SpeedButton1"), Qt::LeftButton);
    auto& form2 = windows_->Form2;
    auto* edit1 = form2.findChild<QLineEdit*>("Edit1");
    auto* edit2 = form2.findChild<QLineEdit*>("Edit2");
    auto* button1 = form2.findChild<QPushButton*>("Button1");
    edit1->setText("1000");
    edit2->setText("100");
    QTest::mouseClick(button1, Qt::LeftButton);
    const QString result = button1->text();
    QCOMPARE(result, inLanguage("Значение индуктивности: 253.30296 микрогенри",
                                "Inductance: 253.30296 µH"));
    QTest::mouseClick(speedButton("SpeedButton1"), Qt::LeftButton);
    QVERIFY(form2.isHidden());
    QTest::mouseClick(speedButton("SpeedButton1"), Qt::LeftButton);
    QVERIFY(form2.isVisible());
    QCOMPARE(edit1->text(), QStringLiteral("1000"));
    QCOMPARE(edit2->text(), QStringLiteral("100"));
    QCOMPARE(button1->text(), result);
  }

  void tabOrderOfTheDialogs_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("Form2") << 2 << QStringList{"Edit1", "Edit2", "Button1"};
    QTest::newRow("Form3") << 3 << QStringList{"Button1", "Edit1", "Edit2"};
    QTest::newRow("Form4") << 4 << QStringList{"Button1", "Edit1", "Edit2"};
    QTest::newRow("Form5") << 5 << QStringList{"Button1", "Edit1", "Edit2", "Edit3", "Edit4"};
    QTest::newRow("Form6") << 6 << QStringList{"Button1", "Edit1", "Edit2", "Edit3"};
  }
  void tabOrderOfTheDialogs() {
    QFETCH(int, form);
    QFETCH(QStringList, order);
    QWidget* window = dialog(form);
    window->show();
    window->activateWindow();
    // An owned dialog shares the activation of its main window: wait for its own.
    QTRY_COMPARE(QApplication::activeWindow(), window);
    QStringList visited;
    for (qsizetype i = 0; i <= order.size(); ++i) {
      visited << QApplication::focusWidget()->objectName();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Round the chain once, back to the first control.
    QCOMPARE(visited, order + QStringList{order.front()});
  }

  // Every control shows what its row of the layout table says.
  void windowsAreBuiltAsTheirTables() {
    const auto tables = tankcalc::layout::windows(windowkit::applicationLanguage());
    for (std::size_t i = 0; i < tables.size(); ++i) {
      const QStringList faults = windowkit::testing::differencesFromLayout(*window(i), tables[i]);
      QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
  }

  // Shown, no text is cut and no control reaches outside its parent.
  void textsFitAndControlsStayInsideTheirParents() {
    const auto tables = tankcalc::layout::windows(windowkit::applicationLanguage());
    for (std::size_t i = 0; i < tables.size(); ++i) {
      window(i)->show();
      QVERIFY(QTest::qWaitForWindowExposed(window(i)));
      const QStringList faults =
          windowkit::testing::textsThatDoNotFit(*window(i), tables[i]) +
          windowkit::testing::controlsOutsideTheirParent(*window(i), tables[i]);
      QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
  }

  // A few designed places as anchors, in the window's own coordinates: the panels'
  // controls lie inside their one-pixel borders.
  void mainWindowAnchors_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("place");
    QTest::newRow("Panel1") << "Panel1" << QRect(9, 9, 352, 228);
    QTest::newRow("SpeedButton1") << "SpeedButton1" << QRect(19, 19, 129, 30);
    QTest::newRow("SpeedButton10") << "SpeedButton10" << QRect(19, 199, 328, 30);
    QTest::newRow("Image1") << "Image1" << QRect(155, 44, 188, 126);
    QTest::newRow("Memo1") << "Memo1" << QRect(9, 243, 352, 62);
  }
  void mainWindowAnchors() {
    QFETCH(QString, control);
    QFETCH(QRect, place);
    const QWidget* widget = windows_->Form1.findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    QCOMPARE(QRect(widget->mapTo(&windows_->Form1, QPoint(0, 0)), widget->size()), place);
  }

  void mainWindowTextsAndColours() {
    QPushButton* inductance = speedButton("SpeedButton1");
    QCOMPARE(inductance->text(), inLanguage("Индуктивность", "Inductance"));
    QCOMPARE(inductance->toolTip(),
             inLanguage("Расчет индуктивности при известной частоте и емкости (Ctrl+1)",
                        "Inductance from a known frequency and capacitance (Ctrl+1)"));
    QCOMPARE(inductance->palette().color(QPalette::ButtonText), QColor(0, 0, 255));
    QPushButton* exit = speedButton("SpeedButton10");
    QCOMPARE(exit->font().pixelSize(), 16);
    QVERIFY(exit->font().bold());
    QCOMPARE(exit->palette().color(QPalette::ButtonText), QColor(128, 0, 0));
    QCOMPARE(memo()->palette().color(QPalette::Text), QColor(0, 0, 0));
  }

  // The first control of its tab order has the focus when a dialog opens.
  void dialogsOpenWithTheFocusOnTheirFirstTabStop_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("focused");
    QTest::newRow("Form2") << 2 << "Edit1";
    for (int form = 3; form <= tankcalc::kLastDialog; ++form) {
      QTest::newRow(qPrintable(QStringLiteral("Form%1").arg(form))) << form << "Button1";
    }
  }
  void dialogsOpenWithTheFocusOnTheirFirstTabStop() {
    QFETCH(int, form);
    QFETCH(QString, focused);
    QWidget* window = dialog(form);
    window->show();
    window->activateWindow();
    // An owned dialog shares the activation of its main window: wait for its own.
    QTRY_COMPARE(QApplication::activeWindow(), window);
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    QCOMPARE(QApplication::focusWidget()->window(), window);
  }

  void memoShowsItsFourLinesReadOnly() {
    const QStringList lines = memo()->toPlainText().split('\n');
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0],
             inLanguage("     Эта короткая программа предназначена для облегчения жизни",
                        "     This small program is meant to make life easier for radio"));
    QCOMPARE(lines[3], QString(90, ' ') + QStringLiteral("/K.Zarvoth/"));
    QVERIFY(memo()->isReadOnly());
    QCOMPARE(memo()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  }
};

QTEST_MAIN(WindowsTest)
#include "WindowsTest.moc"
