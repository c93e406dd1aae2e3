// The five dialogs worked as a user works them: texts typed into the real edit
// boxes, Button1 clicked, the result read from Button1's caption.
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "ProgramWindows.h"
#include "tankcalc/layout/Windows.h"
#include "windowkit/ApplicationSetup.h"
#include "windowkit/Language.h"
#include "windowkit/testing/InLanguage.h"
#include "windowkit/testing/RecordingBoxes.h"

using windowkit::testing::inLanguage;

using namespace tankcalc::ui;

class CalculationsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<windowkit::testing::RecordingBoxes> boxes_;
  std::unique_ptr<ProgramWindows> windows_;

  QWidget* openDialog(int form) {
    QWidget* window = &windows_->dialog(form);
    window->show();
    return window;
  }
  QPushButton* button1(int form) {
    return windows_->dialog(form).findChild<QPushButton*>("Button1");
  }
  // Replaces each field's text by typing, as the user does.
  void typeFields(int form, const QStringList& texts) {
    for (qsizetype i = 0; i < texts.size(); ++i) {
      auto* edit =
          windows_->dialog(form).findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(i + 1));
      QVERIFY(edit);
      edit->setFocus();
      edit->selectAll();
      QTest::keyClick(edit, Qt::Key_Delete);
      QTest::keyClicks(edit, texts[i]);
      QCOMPARE(edit->text(), texts[i]);
    }
  }
  void click(int form) { QTest::mouseClick(button1(form), Qt::LeftButton); }

 private slots:
  void initTestCase() {
    windowkit::setUpApplication(tankcalc::layout::identity(windowkit::applicationLanguage()));
  }
  void init() {
    boxes_ = std::make_unique<windowkit::testing::RecordingBoxes>();
    windows_ = std::make_unique<ProgramWindows>(*boxes_);
  }
  void cleanup() {
    windows_.reset();
    boxes_.reset();
  }

  void workedExample_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("caption");
    // One result; the table of every worked example is the replay scenario. The
    // longest caption, to show that it fits the button.
    QTest::newRow("Form3, cut to 70")
        << 3 << QStringList{"1e-10", "2.2e-9"}
        << inLanguage("Значение емкости: 1151377086843830192000000000000000000.00000 нанофара",
                      "Capacitance: 1151377086843830192000000000000000000.00000 nF");
  }
  void workedExample() {
    QFETCH(int, form);
    QFETCH(QStringList, texts);
    QFETCH(QString, caption);
    openDialog(form);
    typeFields(form, texts);
    click(form);
    QCOMPARE(button1(form)->text(), caption);
    // Shown whole, even where the substitute font is wider than the designed one.
    QVERIFY(QFontMetrics(button1(form)->font()).horizontalAdvance(caption) <
            button1(form)->width());
    QVERIFY(boxes_->messages.isEmpty());
    QVERIFY(boxes_->errors.isEmpty());
    // A screen reader reads the result from the button.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button1(form));
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), caption);
  }

  // A failed click shows its box and leaves the caption as it was: the invitation
  // text, or the earlier result when there is one.
  void failedClickKeepsTheCaption_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<QStringList>("earlier");  // empty: no earlier click
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("error");
    const QString invalid = inLanguage("Введено неверное значение !", "Invalid value entered!");
    const QString overflow = "Floating point overflow.";
    // Bad input and each failure kind once; every case is in the replay scenario.
    QTest::newRow("Form2 initial zeros")
        << 2 << QStringList{} << QStringList{"0", "0"} << invalid << "";
    QTest::newRow("Form2 result overflow")
        << 2 << QStringList{"1000", "100"} << QStringList{"1e-12", "1e-12"} << "" << overflow;
    QTest::newRow("Form5 square root of a negative number")
        << 5 << QStringList{"10", "10", "0.5", "1"} << QStringList{"1e-20", "3e-7", "1", "1"} << ""
        << "Invalid floating point operation.";
  }
  void failedClickKeepsTheCaption() {
    QFETCH(int, form);
    QFETCH(QStringList, earlier);
    QFETCH(QStringList, texts);
    QFETCH(QString, message);
    QFETCH(QString, error);
    openDialog(form);
    if (!earlier.isEmpty()) {
      typeFields(form, earlier);
      click(form);
      QVERIFY(boxes_->messages.isEmpty() && boxes_->errors.isEmpty());
    }
    const QString before = button1(form)->text();
    typeFields(form, texts);
    click(form);
    QCOMPARE(boxes_->messages, message.isEmpty() ? QStringList{} : QStringList{message});
    QCOMPARE(boxes_->errors, error.isEmpty() ? QStringList{} : QStringList{error});
    QCOMPARE(button1(form)->text(), before);
    // The program never changes what the user typed.
    for (qsizetype i = 0; i < texts.size(); ++i) {
      QCOMPARE(
          windows_->dialog(form).findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(i + 1))->text(),
          texts[i]);
    }
  }

  void editBoxesAreNamedByTheirPrompts_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("Form2 Edit1") << 2 << "Edit1"
                                 << "Label1";
    QTest::newRow("Form4 Edit2") << 4 << "Edit2"
                                 << "Label2";
    QTest::newRow("Form5 Edit4") << 5 << "Edit4"
                                 << "Label7";
  }
  void editBoxesAreNamedByTheirPrompts() {
    QFETCH(int, form);
    QFETCH(QString, edit);
    QFETCH(QString, prompt);
    QWidget& window = windows_->dialog(form);
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(window.findChild<QLineEdit*>(edit));
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), window.findChild<QLabel*>(prompt)->text());
  }
};

QTEST_MAIN(CalculationsTest)
#include "CalculationsTest.moc"
