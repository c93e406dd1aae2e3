// The program's two message boxes: modal, titled with the application title, one
// OK button, no icon for a message and the stop icon for a failure.
#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "ApplicationSetup.h"
#include "QtMessageBoxes.h"
#include "WindowTestSupport.h"

using namespace tankcalc::ui;

struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
  bool modal = false;
};

class MessageBoxesTest : public QObject {
  Q_OBJECT

  testing::Watchdog watchdog_{std::chrono::seconds(60)};

 private slots:
  void initTestCase() { setUpApplication(); }

  void boxLooksAsDesignedAndReturnsOnOk_data() {
    QTest::addColumn<bool>("error");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon");
    QTest::newRow("message") << false << "Введено неверное значение !"
                             << static_cast<int>(QMessageBox::NoIcon);
    QTest::newRow("error") << true << "Floating point overflow."
                           << static_cast<int>(QMessageBox::Critical);
  }
  void boxLooksAsDesignedAndReturnsOnOk() {
    QFETCH(bool, error);
    QFETCH(QString, text);
    QFETCH(int, icon);
    SeenBox seen;
    // Runs inside the box's own event loop: look at the box, then press its OK.
    QTimer::singleShot(0, [&seen] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      seen = {box->windowTitle(), box->text(), box->icon(), {}, box->isModal()};
      for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
      QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    QtMessageBoxes boxes;
    if (error) {
      boxes.showError(text);
    } else {
      boxes.showMessage(text);
    }
    QCOMPARE(seen.title, QStringLiteral("Расчеты контуров"));
    QCOMPARE(seen.text, text);
    QCOMPARE(static_cast<int>(seen.icon), icon);
    QCOMPARE(seen.buttons, QStringList{"OK"});
    QVERIFY(seen.modal);
    QVERIFY(!QApplication::activeModalWidget());
  }
};

QTEST_MAIN(MessageBoxesTest)
#include "MessageBoxesTest.moc"
