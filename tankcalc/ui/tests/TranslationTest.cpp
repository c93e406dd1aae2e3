// Under a Russian system language (LANG=ru_RU.UTF-8, set for this test) Qt's own
// texts read Russian as the program's do: the context menus of the fields. The
// program's own texts and the boxes' "OK" stay as designed.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "ProgramWindows.h"
#include "tankcalc/layout/Windows.h"
#include "windowkit/ApplicationSetup.h"
#include "windowkit/Language.h"
#include "windowkit/MessageBoxes.h"
#include "windowkit/testing/RecordingBoxes.h"

using namespace tankcalc::ui;

class TranslationTest : public QObject {
  Q_OBJECT

  windowkit::testing::RecordingBoxes boxes_;
  std::unique_ptr<ProgramWindows> windows_;

  static QStringList entries(const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* action : actions) {
      if (!action->isSeparator()) texts << action->text();
    }
    return texts;
  }

 private slots:
  void initTestCase() {
    QCOMPARE(QLocale().language(), QLocale::Russian);
    windowkit::setUpApplication(tankcalc::layout::identity(windowkit::applicationLanguage()));
    windows_ = std::make_unique<ProgramWindows>(boxes_);
  }
  void cleanupTestCase() { windows_.reset(); }

  void fieldContextMenuIsRussian_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("edit");
    QTest::newRow("Form2 Edit1") << 2 << "Edit1";
    QTest::newRow("Form5 Edit4") << 5 << "Edit4";
  }
  void fieldContextMenuIsRussian() {
    QFETCH(int, form);
    QFETCH(QString, edit);
    auto* field = windows_->dialog(form).findChild<QLineEdit*>(edit);
    QVERIFY(field);
    std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    QCOMPARE(entries(menu->actions()),
             (QStringList{"&Отменить действие\tCtrl+Z", "&Повторить действие\tCtrl+Y",
                          "&Вырезать\tCtrl+X", "&Копировать\tCtrl+C", "В&ставить\tCtrl+V",
                          "Удалить", "Выделить всё\tCtrl+A"}));
  }

  void ownTextsStayAsDesigned() {
    auto* button1 = windows_->Form2.findChild<QPushButton*>("Button1");
    QCOMPARE(button1->text(), QStringLiteral("Нажмите сюда для расчета"));
    QCOMPARE(entries(button1->actions()), QStringList{"Копировать"});
    QCOMPARE(windows_->Form1.findChild<QPushButton*>("SpeedButton1")->toolTip(),
             QStringLiteral("Расчет индуктивности при известной частоте и емкости (Ctrl+1)"));
    const auto box = windowkit::makeMessageBox(windowkit::BoxKind::Message,
                                               QStringLiteral("Введено неверное значение !"));
    QCOMPARE(box->button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
  }
};

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
