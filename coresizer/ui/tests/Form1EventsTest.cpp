// Form1's events: the key filter, the exits of the fields, the buttons, the tab order.
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "TForm1.h"
#include "coresizer/layout/Windows.h"
#include "windowkit/ApplicationSetup.h"
#include "windowkit/Language.h"
#include "windowkit/testing/InLanguage.h"
#include "windowkit/testing/RecordingBoxes.h"

using windowkit::testing::inLanguage;

using coresizer::ui::TForm1;

namespace {

QWidget* focused() { return QApplication::focusWidget(); }

// Types each character as a key of its own; QTest names keys for ASCII only.
void type(const QString& text) {
  for (const QChar character : text) {
    if (character.unicode() < 128) {
      QTest::keyClick(focused(), character.toLatin1());
    } else {
      QTest::sendKeyEvent(QTest::Click, focused(), Qt::Key_unknown, QString(character),
                          Qt::NoModifier);
    }
  }
}

void tab() { QTest::keyClick(focused(), Qt::Key_Tab); }

}  // namespace

class Form1Events : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    windowkit::setUpApplication(coresizer::layout::identity(windowkit::applicationLanguage()));
  }

  void init() {
    boxes_ = std::make_unique<windowkit::testing::RecordingBoxes>();
    form_ = std::make_unique<TForm1>(*boxes_);
    form_->transformer().setDecimalSeparator(U',');
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QCOMPARE(focused(), form_->edit(1));
    exits_ = std::make_unique<QSignalSpy>(form_.get(), &TForm1::fieldExited);
  }

  void cleanup() {
    exits_.reset();
    form_.reset();
    boxes_.reset();
  }

  void leavingTheCurrentFieldRunsItsExitOnce() {
    type("12");
    tab();
    QCOMPARE(focused(), form_->edit(2));
    QCOMPARE(exits_->count(), 0);  // Edit1 has no exit handler
    QCOMPARE(form_->edit(18)->text(), QString());
    type("2");
    tab();
    QCOMPARE(focused(), form_->edit(3));
    QCOMPARE(exits_->count(), 1);
    QCOMPARE(exits_->front().front().toInt(), 2);
    QCOMPARE(form_->edit(18)->text(), QStringLiteral("30"));
    QCOMPARE(form_->edit(11)->text(), QStringLiteral("6,85"));
    QVERIFY(boxes_->messages.isEmpty());
  }

  void exitRunsOnEveryFocusMoveWithinTheWindow_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("click another field") << QStringLiteral("Edit9");
    QTest::newRow("click a read-only field") << QStringLiteral("Edit20");
    QTest::newRow("click a radio button") << QStringLiteral("RadioButton2");
    QTest::newRow("click a button") << QStringLiteral("BitBtn3");
  }

  void exitRunsOnEveryFocusMoveWithinTheWindow() {
    QFETCH(QString, target);
    form_->edit(2)->setFocus(Qt::OtherFocusReason);
    exits_->clear();
    QTest::mouseClick(form_->control(target), Qt::LeftButton, {}, QPoint(4, 4));
    QCOMPARE(focused(), form_->control(target));
    QCOMPARE(exits_->count(), 1);
    QCOMPARE(boxes_->messages.size(), 1);  // Edit1 and Edit2 were empty
  }

  void shiftTabLeavesTheFieldToo() {
    form_->edit(4)->setFocus(Qt::OtherFocusReason);
    exits_->clear();
    QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focused(), form_->edit(3));
    QCOMPARE(exits_->count(), 1);
    QCOMPARE(exits_->front().front().toInt(), 4);
  }

  void typedKeysPassTheFilter_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("digits") << QStringLiteral("1209") << QStringLiteral("1209");
    QTest::newRow("point becomes the separator") << QStringLiteral("1.5") << QStringLiteral("1,5");
    QTest::newRow("second separator refused") << QStringLiteral("1,2.3,") << QStringLiteral("1,23");
    QTest::newRow("letters refused") << QStringLiteral("a1bЖ2E") << QStringLiteral("12");
    QTest::newRow("signs and blanks refused") << QStringLiteral("-1 +2") << QStringLiteral("12");
  }

  void typedKeysPassTheFilter() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    for (const int n : {1, 10}) {
      form_->edit(n)->setFocus(Qt::OtherFocusReason);
      type(typed);
      QCOMPARE(form_->edit(n)->text(), shown);
    }
  }

  void filterSeesTheWholeTextNotTheSelection() {
    type("1,5");
    form_->edit(1)->selectAll();
    type(".");
    QCOMPARE(form_->edit(1)->text(), QStringLiteral("1,5"));
  }

  void controlKeysAreSwallowedButEditingKeysWork() {
    type("125");
    QTest::keyClick(focused(), Qt::Key_Return);
    QTest::keyClick(focused(), Qt::Key_Escape);
    QTest::keyClick(focused(), Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(form_->edit(1)->text(), QStringLiteral("125"));
    QTest::keyClick(focused(), Qt::Key_Backspace);
    QCOMPARE(form_->edit(1)->text(), QStringLiteral("12"));
    QTest::keyClick(focused(), Qt::Key_Left);
    QTest::keyClick(focused(), Qt::Key_Delete);
    QCOMPARE(form_->edit(1)->text(), QStringLiteral("1"));
    QTest::keySequence(focused(), QKeySequence::SelectAll);
    QTest::keySequence(focused(), QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1"));
    QTest::keySequence(focused(), QKeySequence::Undo);
    QCOMPARE(form_->edit(1)->text(), QStringLiteral("12"));
  }

  // Text an input method commits in one go (a phone keyboard's clipboard button) passes the
  // key filter as if typed key by key against the whole text, the selection included.
  void committedTextPassesTheKeyFilter_data() {
    QTest::addColumn<QString>("before");  // typed first, then selected whole or not
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("after");
    QTest::newRow("marks") << QString() << false << QStringLiteral("1.2,3.4")
                           << QStringLiteral("1,234");
    QTest::newRow("letters and blanks")
        << QStringLiteral("7") << false << QStringLiteral(" -1e2 Ж") << QStringLiteral("712");
    QTest::newRow("a separator there")
        << QStringLiteral("1,5") << false << QStringLiteral(".25") << QStringLiteral("1,525");
    QTest::newRow("a selected separator")
        << QStringLiteral("1,5") << true << QStringLiteral(".25") << QStringLiteral("25");
    QTest::newRow("a huge commit")
        << QString() << false << QStringLiteral("12.3,").repeated(400'000)
        << QStringLiteral("12,3") + QStringLiteral("123").repeated(10921);
    QTest::newRow("a huge commit over a selected separator")
        << QStringLiteral("1,5") << true << QStringLiteral("12.3,").repeated(400'000)
        << QStringLiteral("123").repeated(10922) + QStringLiteral("1");
  }
  void committedTextPassesTheKeyFilter() {
    QFETCH(QString, before);
    QFETCH(bool, selected);
    QFETCH(QString, committed);
    QFETCH(QString, after);
    type(before);
    if (selected) QTest::keySequence(focused(), QKeySequence::SelectAll);
    QInputMethodEvent commit;
    commit.setCommitString(committed);
    QCoreApplication::sendEvent(focused(), &commit);
    QCOMPARE(form_->edit(1)->text(), after);
  }

  void pastedTextIsNotFiltered_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("paste()") << false;
    QTest::newRow("paste key") << true;
  }

  void pastedTextIsNotFiltered() {
    QFETCH(bool, byKey);
    QGuiApplication::clipboard()->setText(QStringLiteral(" 1.5e3x "));
    if (byKey)
      QTest::keySequence(focused(), QKeySequence::Paste);
    else
      form_->edit(1)->paste();
    QCOMPARE(form_->edit(1)->text(), QStringLiteral(" 1.5e3x "));
  }

  void buttonClickRunsTheExitFirst() {
    QStringList order;
    connect(form_.get(), &TForm1::fieldExited, this,
            [&order](int edit) { order << QStringLiteral("Edit%1OnExit").arg(edit); });
    connect(form_->bitBtn(2), &QPushButton::clicked, this,
            [&order] { order << QStringLiteral("BitBtn2Click"); });
    type("12");
    tab();
    type("2");
    QTest::mouseClick(form_->bitBtn(2), Qt::LeftButton);
    QCOMPARE(order, (QStringList{"Edit2OnExit", "BitBtn2Click"}));
    QCOMPARE(form_->edit(18)->text(), QStringLiteral("30"));
  }

  void noClickAfterAnExitThatOpenedABox() {
    QSignalSpy clicks(form_->bitBtn(2), &QPushButton::clicked);
    form_->edit(2)->setFocus(Qt::OtherFocusReason);
    QTest::mouseClick(form_->bitBtn(2), Qt::LeftButton);
    QCOMPARE(exits_->count(), 1);
    QCOMPARE(boxes_->messages.size(), 1);
    QCOMPARE(clicks.count(), 0);
    QVERIFY(boxes_->errors.isEmpty());
    QTest::mouseClick(form_->bitBtn(2), Qt::LeftButton);  // the next click is a click again
    QCOMPARE(clicks.count(), 1);
  }

  void openingABoxIsNoExit() {
    form_->edit(2)->setFocus(Qt::OtherFocusReason);
    exits_->clear();
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Velmo"), QStringLiteral("x"),
                    QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QVERIFY(focused() != form_->edit(2));
    box.close();
    form_->activateWindow();  // the offscreen platform has no window manager to do it
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QCOMPARE(focused(), form_->edit(2));
    QCOMPARE(exits_->count(), 0);
  }

  void clearAfterAnExit() {
    type("12");
    tab();
    type("2");
    QTest::mouseClick(form_->bitBtn(3), Qt::LeftButton);
    QCOMPARE(exits_->count(), 1);
    for (int n = 1; n <= 26; ++n) {
      QCOMPARE(form_->edit(n)->text(), n == 14 ? QStringLiteral("220") : QString());
    }
    QVERIFY(form_->radioButton(1)->isChecked());
    QCOMPARE(focused(), form_->bitBtn(3));
    QCOMPARE(exits_->count(), 1);  // emptying the fields runs no handler
  }

  // Return or Enter on a focused button presses it as Space does, without moving the
  // focus, so no exit runs on the way.
  void returnPressesTheFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
  }
  void returnPressesTheFocusedButton() {
    QFETCH(int, key);
    const auto press = [key](QPushButton* button) {
      button->setFocus(Qt::TabFocusReason);
      QTest::keyClick(button, static_cast<Qt::Key>(key),
                      key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    };
    type("12");
    tab();
    type("2");
    QTest::mouseClick(form_->edit(9), Qt::LeftButton);  // Edit2OnExit: 30 W
    type("3");
    tab();
    type("4");
    tab();  // Edit10OnExit
    QCOMPARE(exits_->count(), 2);
    press(form_->bitBtn(2));
    QCOMPARE(form_->edit(15)->text(), QStringLiteral("0,15"));
    QCOMPARE(form_->edit(16)->text(), QStringLiteral("825"));
    press(form_->bitBtn(3));
    QCOMPARE(form_->edit(15)->text(), QString());
    QCOMPARE(form_->edit(18)->text(), QString());
    QCOMPARE(focused(), form_->bitBtn(3));
    QCOMPARE(exits_->count(), 2);
    QVERIFY(boxes_->messages.isEmpty() && boxes_->errors.isEmpty());
    press(form_->bitBtn(4));
    QVERIFY(!form_->isVisible());
  }

  void workedExample() {
    type("12");
    tab();
    type("2");
    tab();
    type("6");
    tab();
    type("1.5");
    QTest::mouseClick(form_->edit(9), Qt::LeftButton);
    type("3");
    tab();
    type("4");
    tab();
    QCOMPARE(focused(), form_->edit(11));
    QTest::mouseClick(form_->bitBtn(2), Qt::LeftButton);
    QVERIFY2(boxes_->messages.isEmpty(), qPrintable(boxes_->messages.join('|')));
    QVERIFY2(boxes_->errors.isEmpty(), qPrintable(boxes_->errors.join('|')));
    const QList<std::pair<int, QString>> expected = {
        {18, "41,25"}, {11, "8,03"},   {12, "12"},     {13, inLanguage("ПОДХОДЯЩИЙ", "SUITABLE")},
        {15, "0,206"}, {16, "825"},    {17, "0,3633"}, {19, "52"},
        {21, "26"},    {20, "0,9899"}, {22, "0,8573"},
    };
    for (const auto& [edit, text] : expected) QCOMPARE(form_->edit(edit)->text(), text);
  }

  // Every kind of failure shows its error box at the failing step, keeps what was
  // stored and written before it, and leaves the program working.
  void failureLeavesTheProgramRunning_data() {
    QTest::addColumn<QString>("edit1");  // pasted, so the key filter does not apply
    QTest::addColumn<QString>("edit2");
    QTest::addColumn<bool>("compute");  // click BitBtn2 instead of leaving Edit2
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("edit18");
    QTest::addColumn<float>("u21");
    QTest::newRow("conversion failure")
        << "12"
        << "1.5" << false << "'1.5' is not a valid floating point value."
        << "" << 12.0f;
    QTest::newRow("overflow") << QString("4") + QString(38, QChar('0')) << "2" << false
                              << "Floating point overflow."
                              << "" << 0.0f;
    QTest::newRow("invalid operation") << "12"
                                       << "-2" << false << "Invalid floating point operation."
                                       << "-30" << 12.0f;
    QTest::newRow("division by zero") << ""
                                      << "" << true << "Floating point division by zero."
                                      << "" << 0.0f;
  }
  void failureLeavesTheProgramRunning() {
    QFETCH(QString, edit1);
    QFETCH(QString, edit2);
    QFETCH(bool, compute);
    QFETCH(QString, error);
    QFETCH(QString, edit18);
    QFETCH(float, u21);
    if (compute) {
      QTest::mouseClick(form_->bitBtn(2), Qt::LeftButton);
      QCOMPARE(form_->edit(15)->text(), QString());  // no field is set before the fault
    } else {
      QApplication::clipboard()->setText(edit1);
      form_->edit(1)->paste();
      tab();
      QApplication::clipboard()->setText(edit2);
      form_->edit(2)->paste();
      tab();
    }
    QCOMPARE(boxes_->errors, QStringList{error});
    QVERIFY(boxes_->messages.isEmpty());
    QCOMPARE(form_->edit(18)->text(), edit18);
    QCOMPARE(form_->edit(11)->text(), QString());
    QCOMPARE(form_->transformer().state().U21, u21);
    // The window goes on: a valid winding now computes as usual.
    QVERIFY(form_->isVisible());
    form_->edit(1)->setText(QStringLiteral("12"));
    form_->edit(2)->setText(QStringLiteral("2"));
    QTest::mouseClick(form_->edit(2), Qt::LeftButton);
    tab();
    QCOMPARE(boxes_->errors.size(), 1);
    QCOMPARE(form_->edit(18)->text(), QStringLiteral("30"));
    QCOMPARE(form_->edit(11)->text(), QStringLiteral("6,85"));
  }

  void tabOrder_data() {
    QTest::addColumn<int>("radio");
    QTest::newRow("E core selected") << 1;
    QTest::newRow("toroid selected") << 2;
  }

  void tabOrder() {
    QFETCH(int, radio);
    form_->radioButton(radio)->setChecked(true);
    QStringList expected;
    for (int n = 1; n <= 13; ++n) expected << QStringLiteral("Edit%1").arg(n);
    expected << QStringLiteral("RadioButton%1").arg(radio) << "BitBtn2"
             << "BitBtn3"
             << "BitBtn4";
    for (int n = 14; n <= 26; ++n) expected << QStringLiteral("Edit%1").arg(n);
    expected << "Edit1";
    QStringList visited{focused()->objectName()};
    for (int i = 1; i < expected.size(); ++i) {
      tab();
      visited << focused()->objectName();
    }
    QCOMPARE(visited, expected);
  }

  void exitButtonClosesTheWindowAfterTheExit() {
    form_->edit(9)->setFocus(Qt::OtherFocusReason);
    type("3");
    tab();
    type("4");
    QTest::mouseClick(form_->bitBtn(4), Qt::LeftButton);
    QCOMPARE(exits_->count(), 1);
    QCOMPARE(exits_->front().front().toInt(), 10);
    QCOMPARE(form_->edit(12)->text(), QStringLiteral("12"));
    QVERIFY(!form_->isVisible());
  }

  void systemCloseKeyClosesTheWindow() {
    QTest::keyClick(focused(), Qt::Key_F4, Qt::AltModifier);
    QVERIFY(!form_->isVisible());
    QCOMPARE(exits_->count(), 0);
  }

 private:
  std::unique_ptr<windowkit::testing::RecordingBoxes> boxes_;
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<QSignalSpy> exits_;
};

QTEST_MAIN(Form1Events)
#include "Form1EventsTest.moc"
