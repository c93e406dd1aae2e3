// The message boxes on the screen they open on (the test runs on the offscreen
// platform's own screen at scales 1 and 3): a box
// always fits the screen's free area with its OK button, a long text scrolling
// inside it, and a short one showing whole as before.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>
#include <cstdlib>

#include "windowkit/MessageBoxes.h"

namespace {

// The error text of a field holding `text`.
QString notAValue(const QString& text) {
  return QLatin1Char('\'') + text + QStringLiteral("' is not a valid floating point value.");
}

QString rectText(const QRect& r) {
  return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

QRect globalRect(const QWidget& widget) {
  return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
}

}  // namespace

class MessageBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void boxFitsTheScreen_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("scrolls");
    const int error = int(windowkit::BoxKind::Error);
    QTest::newRow("short") << error << notAValue(QStringLiteral("1.5")) << false;
    QTest::newRow("a field full of digits")
        << error << notAValue(QString(32767, QLatin1Char('1'))) << true;
    QTest::newRow("300 pasted lines")
        << error << notAValue(QStringLiteral("12\n").repeated(300)) << true;
    QTest::newRow("a long message")
        << int(windowkit::BoxKind::Message) << QStringLiteral("Слово ").repeated(20000) << true;
  }
  void boxFitsTheScreen() {
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(bool, scrolls);
    const auto box = windowkit::makeMessageBox(windowkit::BoxKind(kind), text);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    const QRect area = box->screen()->availableGeometry();
    QVERIFY2(
        area.contains(box->frameGeometry()),
        qPrintable(rectText(box->frameGeometry()) + QStringLiteral(" out of ") + rectText(area)));
    const QPoint off = box->frameGeometry().center() - area.center();
    QVERIFY2(std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1,
             qPrintable(QStringLiteral("%1,%2 off the centre").arg(off.x()).arg(off.y())));
    QPushButton* ok = box->findChild<QPushButton*>();
    QVERIFY(ok != nullptr && ok->isVisible());
    QVERIFY(globalRect(*box).contains(globalRect(*ok)));

    // A long text shows whole in a view that scrolls, wrapped instead of running off sideways.
    QCOMPARE(box->text(), text);
    auto* view = box->findChild<QPlainTextEdit*>();
    QCOMPARE(view != nullptr, scrolls);
    if (scrolls) {
      QCOMPARE(view->toPlainText(), text);
      QVERIFY(view->isVisible());
      QVERIFY(view->isReadOnly());
      QTRY_VERIFY(view->verticalScrollBar()->isVisible());
      QVERIFY(view->verticalScrollBar()->maximum() > 0);
      QVERIFY(!view->horizontalScrollBar()->isVisible());
      QVERIFY(globalRect(*box).contains(globalRect(*view)));
      QVERIFY(globalRect(*view).bottom() < globalRect(*ok).top());
      view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
      QVERIFY(view->cursorForPosition(QPoint(0, view->viewport()->height() - 1))
                  .block()
                  .next()
                  .isValid() == false);
    } else {
      auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      QVERIFY(label != nullptr && label->isVisible());
      QVERIFY(globalRect(*box).contains(globalRect(*label)));
    }
    // OK closes the box, from the keyboard as it has the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!box->isVisible());
  }
};

QTEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
