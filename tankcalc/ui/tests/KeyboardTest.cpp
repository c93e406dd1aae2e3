// The dialogs and the main window worked from the keyboard alone: Return runs
// Button1, Esc hides a dialog, Ctrl+C copies the result, the speed buttons answer to
// their keys; and a new result is announced to screen readers.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "ProgramWindows.h"
#include "SpeedButtonKeys.h"
#include "tankcalc/Dialogs.h"
#include "tankcalc/layout/Launcher.h"
#include "tankcalc/layout/Windows.h"
#include "windowkit/ApplicationSetup.h"
#include "windowkit/Language.h"
#include "windowkit/testing/InLanguage.h"
#include "windowkit/testing/RecordingBoxes.h"

using windowkit::testing::inLanguage;

using namespace tankcalc::ui;

namespace {

// Records what a screen reader is shown each time a widget appears: the role and
// the name of its accessible object.
class AppearanceRecorder final : public QObject {
 public:
  explicit AppearanceRecorder(QWidget* watched) { watched->installEventFilter(this); }
  QStringList notifications;  // names of the notifications that appeared

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(watched);
      if (accessible && accessible->role() == QAccessible::Notification &&
          accessible->state().invisible == 0) {
        notifications << accessible->text(QAccessible::Name);
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

  std::unique_ptr<windowkit::testing::RecordingBoxes> boxes_;
  std::unique_ptr<ProgramWindows> windows_;

  CalcDialog& dialog(int form) { return windows_->dialog(form); }
  QPushButton* button1(int form) { return dialog(form).findChild<QPushButton*>("Button1"); }
  QLineEdit* edit(int form, int n) {
    return dialog(form).findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(n));
  }
  // Shows the dialog and makes it the active window, as a click on its speed button does.
  void activate(QWidget* window) {
    window->show();
    window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), window);
  }
  void fill(int form, const QStringList& texts) {
    for (qsizetype i = 0; i < texts.size(); ++i) {
      edit(form, static_cast<int>(i + 1))->setText(texts[i]);
    }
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

  // Return or Enter runs Button1 from any field and from Button1 itself.
  void returnRunsButton1_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("focus");  // the field with the focus, 0 for Button1
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("caption");
    const QStringList form2{"1000", "100"};
    const QString inductance =
        inLanguage("Значение индуктивности: 253.30296 микрогенри", "Inductance: 253.30296 µH");
    QTest::newRow("Form2 Return in Edit2") << 2 << form2 << 2 << int(Qt::Key_Return) << inductance;
    QTest::newRow("Form2 Enter in Edit1") << 2 << form2 << 1 << int(Qt::Key_Enter) << inductance;
    QTest::newRow("Form2 Return on Button1")
        << 2 << form2 << 0 << int(Qt::Key_Return) << inductance;
    QTest::newRow("Form4 Return in Edit1")
        << 4 << QStringList{"1", "100"} << 1 << int(Qt::Key_Return)
        << inLanguage("Значение частоты: 503.29212 килогерц", "Frequency: 503.29212 kHz");
    QTest::newRow("Form5 Enter on Button1")
        << 5 << QStringList{"10", "10", "0.5", "1"} << 0 << int(Qt::Key_Enter)
        << inLanguage("Количество витков катушки: 104.21132", "Number of turns: 104.21132");
    QTest::newRow("Form6 Return in Edit3")
        << 6 << QStringList{"2", "3.5", "12"} << 3 << int(Qt::Key_Return)
        << inLanguage("Индуктивность катушки: 0.49831 микрогенри", "Coil inductance: 0.49831 µH");
  }
  void returnRunsButton1() {
    QFETCH(int, form);
    QFETCH(QStringList, texts);
    QFETCH(int, focus);
    QFETCH(int, key);
    QFETCH(QString, caption);
    activate(&dialog(form));
    fill(form, texts);
    QWidget* target = focus == 0 ? static_cast<QWidget*>(button1(form)) : edit(form, focus);
    target->setFocus();
    QTest::keyClick(target, static_cast<Qt::Key>(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(button1(form)->text(), caption);
    QVERIFY(boxes_->messages.isEmpty() && boxes_->errors.isEmpty());
    // The focus stays where it was: the user can correct a value and press Return again.
    QCOMPARE(QApplication::focusWidget(), target);
    QVERIFY(dialog(form).isVisible());
  }

  // Return runs the whole protocol, the check with its message box included.
  void returnWithABadValueShowsTheMessage() {
    activate(&dialog(3));
    fill(3, {"1,5", "100"});
    QTest::keyClick(edit(3, 2), Qt::Key_Return);
    QCOMPARE(boxes_->messages,
             QStringList{inLanguage("Введено неверное значение !", "Invalid value entered!")});
    QCOMPARE(button1(3)->text(),
             inLanguage("Нажмите сюда для выполнения рассчета", "Click here to calculate"));
  }

  void escapeHidesTheDialogAndKeepsItsTexts_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("focus");  // 0 for Button1
    QTest::newRow("Form2 from Edit1") << 2 << 1;
    QTest::newRow("Form3 from Button1") << 3 << 0;
    QTest::newRow("Form5 from Edit4") << 5 << 4;
  }
  void escapeHidesTheDialogAndKeepsItsTexts() {
    QFETCH(int, form);
    QFETCH(int, focus);
    activate(&dialog(form));
    edit(form, 1)->setText("42");
    QWidget* target = focus == 0 ? static_cast<QWidget*>(button1(form)) : edit(form, focus);
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Escape);
    QVERIFY(dialog(form).isHidden());
    QVERIFY(windows_->Form1.isVisible());
    dialog(form).show();
    QCOMPARE(edit(form, 1)->text(), QStringLiteral("42"));
  }

  // Ctrl+C copies the result unless the focused field has a selection of its own.
  void copyTakesTheCaptionOrTheSelection_data() {
    QTest::addColumn<int>("focus");  // 0 for Button1
    QTest::addColumn<bool>("select");
    QTest::addColumn<QString>("copied");
    const QString result =
        inLanguage("Значение индуктивности: 253.30296 микрогенри", "Inductance: 253.30296 µH");
    QTest::newRow("Button1") << 0 << false << result;
    QTest::newRow("field without a selection") << 2 << false << result;
    QTest::newRow("field with a selection") << 1 << true << "1000";
  }
  void copyTakesTheCaptionOrTheSelection() {
    QFETCH(int, focus);
    QFETCH(bool, select);
    QFETCH(QString, copied);
    activate(&dialog(2));
    fill(2, {"1000", "100"});
    QTest::mouseClick(button1(2), Qt::LeftButton);
    QGuiApplication::clipboard()->setText("before");
    QWidget* target = focus == 0 ? static_cast<QWidget*>(button1(2)) : edit(2, focus);
    target->setFocus();
    if (select) {
      edit(2, focus)->selectAll();
    } else if (focus != 0) {
      edit(2, focus)->deselect();
    }
    QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
  }

  void button1ContextMenuCopiesTheCaption() {
    QPushButton* button = button1(6);
    QCOMPARE(button->contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList entries;
    for (QAction* action : button->actions()) entries << action->text();
    QCOMPARE(entries, QStringList{inLanguage("Копировать", "Copy")});
    QGuiApplication::clipboard()->setText("before");
    button->actions().front()->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             inLanguage("Нажмите для выполнения расчета", "Click to calculate"));
  }

  void speedButtonKeysToggleTheirDialogs_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("form");
    for (const tankcalc::layout::LauncherButton& entry : tankcalc::layout::kLauncher) {
      if (entry.form == tankcalc::layout::kEndsTheProgram) continue;
      QTest::newRow(entry.button) << int(tankcalc::ui::desktopKey(entry).key()) << entry.form;
    }
  }
  void speedButtonKeysToggleTheirDialogs() {
    QFETCH(int, key);
    QFETCH(int, form);
    activate(&windows_->Form1);
    QTest::keyClick(&windows_->Form1, static_cast<Qt::Key>(key), Qt::ControlModifier);
    // The key presses the button visibly, which clicks it a moment later.
    QTRY_VERIFY(dialog(form).isVisible());
    for (int other = tankcalc::kFirstDialog; other <= tankcalc::kLastDialog; ++other)
      QCOMPARE(dialog(other).isVisible(), other == form);
    activate(&windows_->Form1);
    QTest::keyClick(&windows_->Form1, static_cast<Qt::Key>(key), Qt::ControlModifier);
    QTRY_VERIFY(dialog(form).isHidden());
  }

  void ctrlQEndsTheProgram() {
    activate(&windows_->Form1);
    QTimer::singleShot(
        0, [this] { QTest::keyClick(&windows_->Form1, Qt::Key_Q, Qt::ControlModifier); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(windows_->Form1.isHidden());
  }

  // The dialogs are owned by the main window: transient for it, one task-bar entry.
  void dialogsAreOwnedByTheMainWindow() {
    for (int form = tankcalc::kFirstDialog; form <= tankcalc::kLastDialog; ++form) {
      CalcDialog& window = dialog(form);
      QCOMPARE(window.windowType(), Qt::Dialog);
      window.show();
      QVERIFY(window.windowHandle());
      QCOMPARE(window.windowHandle()->transientParent(), windows_->Form1.windowHandle());
    }
  }

  // A new result is announced by a notification object that appears named with it
  // (Qt tells the screen reader of every object that appears), wherever the focus is;
  // hiding and showing the dialog repeats nothing, and a failed click announces nothing.
  void newResultIsAnnounced() {
    activate(&dialog(2));
    auto* announcement = dialog(2).findChild<QWidget*>("ResultAnnouncement");
    QVERIFY(announcement);
    QCOMPARE(announcement->focusPolicy(), Qt::NoFocus);
    AppearanceRecorder recorder(announcement);
    fill(2, {"1000", "100"});
    edit(2, 2)->setFocus();
    QTest::keyClick(edit(2, 2), Qt::Key_Return);
    const QString first =
        inLanguage("Значение индуктивности: 253.30296 микрогенри", "Inductance: 253.30296 µH");
    QCOMPARE(recorder.notifications, QStringList{first});
    QCOMPARE(QApplication::focusWidget(), edit(2, 2));

    fill(2, {"2000", "100"});
    QTest::mouseClick(button1(2), Qt::LeftButton);
    const QString second =
        inLanguage("Значение индуктивности: 63.32574 микрогенри", "Inductance: 63.32574 µH");
    QCOMPARE(recorder.notifications, (QStringList{first, second}));

    dialog(2).hide();
    dialog(2).show();
    fill(2, {"0", "100"});
    QTest::keyClick(edit(2, 1), Qt::Key_Return);
    QCOMPARE(boxes_->messages.size(), 1);
    QCOMPARE(recorder.notifications, (QStringList{first, second}));
  }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
