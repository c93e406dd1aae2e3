// The main window at the screen scale that QT_SCALE_FACTOR gives (the test runs at 1, 1.5
// and 2): the author picture and the glyphs in the screen's own pixels, from the 1x files
// at 1x and from their @2x twins above, and the memo's frame whole on every side.
#include <QtTest>
#include <memory>

#include "ProgramWindows.h"
#include "tankcalc/layout/Windows.h"
#include "windowkit/ApplicationSetup.h"
#include "windowkit/Language.h"
#include "windowkit/testing/RecordingBoxes.h"
#include "windowkit/testing/ScreenScale.h"

using namespace tankcalc::ui;

class ScreenScaleTest : public QObject {
  Q_OBJECT

  windowkit::testing::RecordingBoxes boxes_;
  std::unique_ptr<ProgramWindows> windows_;

 private slots:
  void initTestCase() {
    windowkit::setUpApplication(tankcalc::layout::identity(windowkit::applicationLanguage()));
    windows_ = std::make_unique<ProgramWindows>(boxes_);
    windows_->Form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&windows_->Form1));
  }
  void cleanupTestCase() { windows_.reset(); }

  void picturesInScreenPixels() {
    windowkit::testing::verifyPicturesAtScreenScale(
        windows_->Form1, tankcalc::layout::mainWindow(windowkit::applicationLanguage()).controls,
        windowkit::PictureLoader());
  }

  void memoFrameWhole() { windowkit::testing::verifyMemoFramesWhole(windows_->Form1); }
};

QTEST_MAIN(ScreenScaleTest)
#include "ScreenScaleTest.moc"
