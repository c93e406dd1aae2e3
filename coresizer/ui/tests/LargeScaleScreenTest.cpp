// Form1 on a 1920 x 1200 screen at three times the scale (640 x 400 logical pixels, less
// than the window's height): centred, the window keeps its title bar on the screen, and the
// error box of a field filled by a huge paste fits the screen with its OK button.
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <memory>

#include "TForm1.h"
#include "coresizer/layout/Windows.h"
#include "windowkit/ApplicationSetup.h"
#include "windowkit/EditBox.h"
#include "windowkit/MessageBoxes.h"
#include "windowkit/testing/RecordingBoxes.h"

namespace {

QWidget* focused() { return QApplication::focusWidget(); }

QRect globalRect(const QWidget& widget) {
  return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
}

}  // namespace

class LargeScaleScreenTest : public QObject {
  Q_OBJECT

  windowkit::testing::RecordingBoxes boxes_;
  std::unique_ptr<coresizer::ui::TForm1> form_;

 private slots:
  void initTestCase() {
    windowkit::setUpApplication(coresizer::layout::identity());
    form_ = std::make_unique<coresizer::ui::TForm1>(boxes_);
    form_->transformer().setDecimalSeparator(U',');
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  }
  void cleanupTestCase() { form_.reset(); }

  void screenIsTheLargeScaledOne() {
    QCOMPARE(form_->screen()->devicePixelRatio(), 3.0);
    QCOMPARE(form_->screen()->geometry().size(), QSize(640, 400));
  }

  void centredWindowKeepsItsTitleBarOnTheScreen() {
    const QRect area = form_->screen()->availableGeometry();
    const QRect frame = form_->frameGeometry();
    QVERIFY(frame.height() > area.height());  // the case: it cannot be centred upright
    QCOMPARE(frame.top(), area.top());
    QVERIFY(area.contains(QRect(frame.topLeft(), QSize(frame.width(), 1))));
  }

  // A megabyte pasted into U 2.1 leaves a full field, whose error box on leaving I 2.1
  // is no larger than the screen.
  void errorBoxOfAHugePasteFitsTheScreen() {
    QApplication::clipboard()->setText(QString(1'000'000, QLatin1Char('1')) + QStringLiteral(".5"));
    QCOMPARE(focused(), form_->findChild<windowkit::EditBox*>(QStringLiteral("Edit1")));
    QTest::keySequence(focused(), QKeySequence::Paste);
    QTest::keyClick(focused(), Qt::Key_Tab);
    QTest::keyClick(focused(), Qt::Key_2);
    QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(boxes_.errors.size(), 1);
    const QString text = boxes_.errors.front();
    QCOMPARE(text, QLatin1Char('\'') + QString(32767, QLatin1Char('1')) +
                       QStringLiteral("' is not a valid floating point value."));

    const auto box = windowkit::makeMessageBox(windowkit::BoxKind::Error, text);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QVERIFY(form_->screen()->availableGeometry().contains(box->frameGeometry()));
    const QPushButton* ok = box->findChild<QPushButton*>();
    QVERIFY(ok != nullptr && ok->isVisible());
    QVERIFY(globalRect(*box).contains(globalRect(*ok)));
  }
};

QTEST_MAIN(LargeScaleScreenTest)
#include "LargeScaleScreenTest.moc"
