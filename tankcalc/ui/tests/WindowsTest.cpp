// The main window and the switching of the dialogs, under the offscreen platform.
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "ApplicationSetup.h"
#include "ProgramWindows.h"
#include "WindowTestSupport.h"

using namespace tankcalc::ui;

class WindowsTest : public QObject {
  Q_OBJECT

  testing::Watchdog watchdog_{std::chrono::seconds(120)};
  std::unique_ptr<testing::RecordingMessageBoxes> boxes_;
  std::unique_ptr<ProgramWindows> windows_;

  QPushButton* speedButton(const QString& name) {
    return windows_->Form1.findChild<QPushButton*>(name);
  }
  QWidget* dialog(int form) { return &windows_->dialog(form); }

 private slots:
  void initTestCase() { setUpApplication(); }
  void init() {
    boxes_ = std::make_unique<testing::RecordingMessageBoxes>();
    windows_ = std::make_unique<ProgramWindows>(*boxes_);
    windows_->Form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&windows_->Form1));
  }
  void cleanup() {
    windows_.reset();
    boxes_.reset();
  }

  void mainWindowCaptionAndClientSize() {
    QCOMPARE(windows_->Form1.windowTitle(), QStringLiteral("/K.Zarvoth/ Расчет контуров"));
    QCOMPARE(windows_->Form1.size(), QSize(370, 313));
    QCOMPARE(windows_->Form1.minimumSize(), windows_->Form1.maximumSize());
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Расчеты контуров"));
  }

  // "MS Sans Serif" is not on Linux; its Cyrillic-capable substitute (Debian's
  // fonts-liberation2) must be the one in use, with the designed pixel sizes.
  void designedFontIsSubstituted() {
    const QFontInfo mainFont(windows_->Form1.font());
    QCOMPARE(mainFont.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(mainFont.pixelSize(), 12);
    QCOMPARE(QFontInfo(windows_->Form2.font()).pixelSize(), 11);
    QVERIFY(QFontInfo(windows_->Form2.Label1->font()).bold());
  }

  void dialogsStartHiddenAtTheirPlaces_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QSize>("clientSize");
    QTest::newRow("Form2") << 2 << "Расчет индуктивности" << QPoint(7, 323) << QSize(401, 91);
    QTest::newRow("Form3") << 3 << "Расчет емкости" << QPoint(230, 176) << QSize(401, 91);
    QTest::newRow("Form4") << 4 << "Расчет частоты резонанса контура" << QPoint(10, 307)
                           << QSize(401, 90);
    QTest::newRow("Form5") << 5 << "Расчет числа витков однослойной катушки" << QPoint(226, 13)
                           << QSize(401, 135);
    QTest::newRow("Form6") << 6 << "Расчет индуктивности однослойной катушки" << QPoint(191, 102)
                           << QSize(401, 110);
  }
  void dialogsStartHiddenAtTheirPlaces() {
    QFETCH(int, form);
    QFETCH(QString, caption);
    QFETCH(QPoint, place);
    QFETCH(QSize, clientSize);
    QWidget* window = dialog(form);
    QVERIFY(window->isHidden());
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->pos(), place);
    QCOMPARE(window->size(), clientSize);
    QCOMPARE(window->minimumSize(), window->maximumSize());
  }

  void speedButtonTogglesItsDialog_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("form");
    QTest::newRow("SpeedButton1") << "SpeedButton1" << 2;
    QTest::newRow("SpeedButton2") << "SpeedButton2" << 3;
    QTest::newRow("SpeedButton3") << "SpeedButton3" << 4;
    QTest::newRow("SpeedButton4") << "SpeedButton4" << 5;
    QTest::newRow("SpeedButton5") << "SpeedButton5" << 6;
  }
  void speedButtonTogglesItsDialog() {
    QFETCH(QString, button);
    QFETCH(int, form);
    QTest::mouseClick(speedButton(button), Qt::LeftButton);
    for (int other = 2; other <= 6; ++other) {
      QCOMPARE(dialog(other)->isVisible(), other == form);
    }
    QTest::mouseClick(speedButton(button), Qt::LeftButton);
    for (int other = 2; other <= 6; ++other) QVERIFY(dialog(other)->isHidden());
    QVERIFY(windows_->Form1.isVisible());
  }

  void allFiveDialogsVisibleAtOnce() {
    for (const char* name :
         {"SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4", "SpeedButton5"}) {
      QTest::mouseClick(speedButton(QString::fromLatin1(name)), Qt::LeftButton);
    }
    for (int form = 2; form <= 6; ++form) QVERIFY(dialog(form)->isVisible());
    // Each button still toggles only its own dialog.
    QTest::mouseClick(speedButton("SpeedButton3"), Qt::LeftButton);
    for (int form = 2; form <= 6; ++form) QCOMPARE(dialog(form)->isVisible(), form != 4);
  }

  void theTwoInductanceButtonsOpenDifferentDialogs() {
    QPushButton* blue = speedButton("SpeedButton1");
    QPushButton* green = speedButton("SpeedButton5");
    QCOMPARE(blue->text(), QStringLiteral("Индуктивность"));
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
      for (int form = 2; form <= 6; ++form) dialog(form)->show();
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
    form2.Edit1->setText("1000");
    form2.Edit2->setText("100");
    QTest::mouseClick(form2.Button1, Qt::LeftButton);
    const QString result = form2.Button1->text();
    QCOMPARE(result, QStringLiteral("Значение индуктивности: 253.30296 микрогенри"));
    QTest::mouseClick(speedButton("SpeedButton1"), Qt::LeftButton);
    QVERIFY(form2.isHidden());
    QTest::mouseClick(speedButton("SpeedButton1"), Qt::LeftButton);
    QVERIFY(form2.isVisible());
    QCOMPARE(form2.Edit1->text(), QStringLiteral("1000"));
    QCOMPARE(form2.Edit2->text(), QStringLiteral("100"));
    QCOMPARE(form2.Button1->text(), result);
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
    QVERIFY(QTest::qWaitForWindowActive(window));
    QStringList visited;
    for (qsizetype i = 0; i <= order.size(); ++i) {
      visited << QApplication::focusWidget()->objectName();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Round the chain once, back to the first control.
    QCOMPARE(visited, order + QStringList{order.front()});
  }

  void labelsShowTheirWholeText() {
    QList<QWidget*> windows{&windows_->Form1};
    for (int form = 2; form <= 6; ++form) windows << dialog(form);
    for (QWidget* window : windows) {
      window->show();
      for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty()) continue;
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                 qPrintable(window->objectName() + "." + label->objectName()));
      }
    }
  }

  // Places count from the parent's client area (inside a panel's one-pixel border);
  // an invalid colour stands for the window's own text colour.
  void mainWindowControlsAsDesigned_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    const QColor blue(0, 0, 255), green(0, 128, 0), maroon(128, 0, 0), black(0, 0, 0);
    QTest::newRow("SpeedButton1") << "SpeedButton1" << QRect(9, 9, 129, 30) << "Индуктивность"
                                  << "Расчет индуктивности при известной частоте и емкости" << blue
                                  << 12 << false;
    QTest::newRow("SpeedButton2") << "SpeedButton2" << QRect(9, 45, 129, 30)
                                  << "     Емкость       "
                                  << "Расчет емкости при известной индуктивности и частоты" << blue
                                  << 12 << false;
    QTest::newRow("SpeedButton3")
        << "SpeedButton3" << QRect(9, 81, 129, 30) << "     Частота       "
        << "Расчет собственного резонанса контура по емкости и индуктивности" << blue << 12
        << false;
    QTest::newRow("SpeedButton4") << "SpeedButton4" << QRect(9, 117, 129, 30) << "Число витков"
                                  << "Число витков катушки при известной индуктивности" << green
                                  << 12 << false;
    QTest::newRow("SpeedButton5") << "SpeedButton5" << QRect(9, 153, 129, 30) << "Индуктивность"
                                  << "Индуктивность катушки при известных намоточных данных"
                                  << green << 12 << false;
    QTest::newRow("SpeedButton10") << "SpeedButton10" << QRect(9, 189, 328, 30) << "Выход"
                                   << "Завершение работы с программой" << maroon << 16 << true;
    QTest::newRow("Panel1") << "Panel1" << QRect(9, 9, 352, 228) << ""
                            << "Выберите вид вычисления" << QColor() << 12 << false;
    QTest::newRow("Panel2") << "Panel2" << QRect(144, 33, 193, 128) << ""
                            << "" << QColor() << 12 << false;
    QTest::newRow("Image1") << "Image1" << QRect(0, 0, 188, 126) << ""
                            << "А это, собственно, я..." << QColor() << 12 << false;
    QTest::newRow("Memo1") << "Memo1" << QRect(9, 243, 352, 62) << ""
                           << "" << black << 12 << false;
  }
  void mainWindowControlsAsDesigned() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QFETCH(QColor, colour);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    auto* control = windows_->Form1.findChild<QWidget*>(name);
    QVERIFY(control);
    const QPoint origin = control->parentWidget()->contentsRect().topLeft();
    QCOMPARE(control->geometry().translated(-origin), place);
    if (auto* button = qobject_cast<QPushButton*>(control)) QCOMPARE(button->text(), caption);
    QCOMPARE(control->toolTip(), hint);
    // No colour of its own: the window's text colour.
    if (!colour.isValid()) colour = windows_->Form1.palette().color(QPalette::WindowText);
    QCOMPARE(control->palette().color(QPalette::WindowText), colour);
    QCOMPARE(control->font().pixelSize(), pixels);
    QCOMPARE(control->font().bold(), bold);
  }

  void memoShowsItsFourLinesReadOnly() {
    QPlainTextEdit* memo = windows_->Form1.Memo1;
    const QStringList lines = memo->toPlainText().split('\n');
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0],
             QStringLiteral("     Эта короткая программа предназначена для облегчения жизни"));
    QCOMPARE(lines[3], QString(90, ' ') + QStringLiteral("/K.Zarvoth/"));
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  }
};

QTEST_MAIN(WindowsTest)
#include "WindowsTest.moc"
