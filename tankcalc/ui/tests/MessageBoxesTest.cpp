// The program's two message boxes: modal, titled with the application title, one
// OK button, no icon for a message and the stop icon for a failure.
#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "tankcalc/layout/Windows.h"
#include "windowkit/ApplicationSetup.h"
#include "windowkit/Language.h"
#include "windowkit/MessageBoxes.h"
#include "windowkit/testing/InLanguage.h"

using windowkit::testing::inLanguage;

struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
  bool modal = false;
  Qt::WindowFlags flags;
  int width = 0;
};

class MessageBoxesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    windowkit::setUpApplication(tankcalc::layout::identity(windowkit::applicationLanguage()));
  }

  void boxLooksAsDesignedAndReturnsOnOk_data() {
    QTest::addColumn<bool>("error");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon");
    QTest::addColumn<bool>("returnKey");  // dismissed with Return instead of a click
    QTest::newRow("message") << false << "Введено неверное значение !"
                             << static_cast<int>(QMessageBox::NoIcon) << false;
    QTest::newRow("error") << true << "Floating point overflow."
                           << static_cast<int>(QMessageBox::Critical) << false;
    QTest::newRow("error, Return")
        << true << "Floating point overflow." << static_cast<int>(QMessageBox::Critical) << true;
  }
  void boxLooksAsDesignedAndReturnsOnOk() {
    QFETCH(bool, error);
    QFETCH(QString, text);
    QFETCH(int, icon);
    QFETCH(bool, returnKey);
    SeenBox seen;
    // Runs inside the box's own event loop: look at the box, then press its OK.
    QTimer::singleShot(0, [&seen, returnKey] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      seen = {box->windowTitle(), box->text(),        box->icon(), {},
              box->isModal(),     box->windowFlags(), box->width()};
      for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
      if (returnKey) {
        QTest::keyClick(box, Qt::Key_Return);
      } else {
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
      }
    });
    windowkit::QtMessageBoxes boxes;
    if (error) {
      boxes.showError(text);
    } else {
      boxes.showMessage(text);
    }
    QCOMPARE(seen.title, inLanguage("Расчеты контуров", "LC Circuit Calculator"));
    QCOMPARE(seen.text, text);
    QCOMPARE(static_cast<int>(seen.icon), icon);
    QCOMPARE(seen.buttons, QStringList{"OK"});
    QVERIFY(seen.modal);
    // A dialog window, without minimise and maximise boxes, and wide enough for the
    // whole title (the text alone would make the overflow box narrower).
    QCOMPARE(seen.flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(!(seen.flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY2(seen.width >= windowkit::titleBarWidth(seen.title),
             qPrintable(QString::number(seen.width)));
    QVERIFY(windowkit::titleBarWidth(seen.title) >
            QFontMetrics(QGuiApplication::font()).horizontalAdvance(seen.title));
    QVERIFY(!QApplication::activeModalWidget());
  }
};

QTEST_MAIN(MessageBoxesTest)
#include "MessageBoxesTest.moc"
