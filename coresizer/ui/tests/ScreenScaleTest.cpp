// Form1 at the screen scale that QT_SCALE_FACTOR gives (the test runs at 1, 1.5 and 2):
// the two core drawings (decoded by libjpeg) and the button glyphs in the screen's own
// pixels, from the 1x files at 1x and from their @2x twins above.
#include <QTest>
#include <memory>

#include "JpegPictures.h"
#include "TForm1.h"
#include "coresizer/layout/Windows.h"
#include "windowkit/ApplicationSetup.h"
#include "windowkit/Language.h"
#include "windowkit/testing/RecordingBoxes.h"
#include "windowkit/testing/ScreenScale.h"

class ScreenScaleTest : public QObject {
  Q_OBJECT

  windowkit::testing::RecordingBoxes boxes_;
  std::unique_ptr<coresizer::ui::TForm1> form_;

 private slots:
  void initTestCase() {
    windowkit::setUpApplication(coresizer::layout::identity(windowkit::applicationLanguage()));
    form_ = std::make_unique<coresizer::ui::TForm1>(boxes_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }
  void cleanupTestCase() { form_.reset(); }

  void picturesInScreenPixels() {
    windowkit::testing::verifyPicturesAtScreenScale(
        *form_, coresizer::layout::form1(windowkit::applicationLanguage()).controls,
        coresizer::ui::JpegPictures());
  }
};

QTEST_MAIN(ScreenScaleTest)
#include "ScreenScaleTest.moc"
