// Form1 as it opens: its controls, texts, fonts, colours and start state.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "TForm1.h"
#include "coresizer/layout/Windows.h"
#include "windowkit/Appearance.h"
#include "windowkit/ApplicationSetup.h"
#include "windowkit/Language.h"
#include "windowkit/MessageBoxes.h"
#include "windowkit/testing/InLanguage.h"
#include "windowkit/testing/LayoutChecks.h"
#include "windowkit/testing/RecordingBoxes.h"

using windowkit::testing::inLanguage;

using coresizer::ui::TForm1;

class Form1Layout : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    windowkit::setUpApplication(coresizer::layout::identity(windowkit::applicationLanguage()));
    form_ = std::make_unique<TForm1>(boxes_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  }

  void startState() {
    QCOMPARE(QApplication::applicationName(), QStringLiteral("ru.radiocalc.coresizer"));
    QCOMPARE(windowkit::applicationTitle(), QStringLiteral("Velmo"));
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    QVERIFY(application);
    QCOMPARE(application->text(QAccessible::Name), QStringLiteral("Velmo"));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("ru.radiocalc.coresizer"));
    QCOMPARE(form_->windowTitle(),
             inLanguage("КАЛКУЛЯТОР ДЛЯ ВЬIЧИСЛЕНИЕ ТРАНСФАРМАТОРОВ ДО 400 ВАТ",
                        "CALCULATOR FOR MAINS TRANSFORMERS UP TO 400 W"));
    QCOMPARE(form_->frameGeometry().size(), QSize(582, 435));
    QCOMPARE(QApplication::focusWidget(), form_->edit(1));
    QVERIFY(form_->radioButton(1)->isChecked());
    QVERIFY(!form_->radioButton(2)->isChecked());
    for (int n = 1; n <= 26; ++n) {
      QCOMPARE(form_->edit(n)->text(), n == 14 ? QStringLiteral("220") : QString());
      QCOMPARE(form_->edit(n)->isReadOnly(), n > 10);
    }
  }

  void centredOnScreen() {
    const QRect screen = form_->screen()->availableGeometry();
    QVERIFY(qAbs(form_->frameGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(form_->frameGeometry().center().y() - screen.center().y()) <= 1);
  }

  // Every control shows what its row of the layout table says; shown, no text is cut
  // and no control leaves the window.
  void builtAsItsTable() {
    const auto& table = coresizer::layout::form1(windowkit::applicationLanguage());
    const QStringList faults = windowkit::testing::differencesFromLayout(*form_, table) +
                               windowkit::testing::textsThatDoNotFit(*form_, table) +
                               windowkit::testing::controlsOutsideTheirParent(*form_, table);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
  }

  // A few designed controls as anchors.
  void anchors() {
    QLabel* equals = qobject_cast<QLabel*>(form_->control("Label13"));
    QVERIFY(equals != nullptr);
    QCOMPARE(equals->pos(), QPoint(168, 152));
    QCOMPARE(equals->text(), QStringLiteral(" ="));
    QCOMPARE(equals->font().pixelSize(), 19);
    QWidget* signature = form_->control("Label17");
    QCOMPARE(signature->pos(), QPoint(440, 320));
    QVERIFY(signature->font().bold() && signature->font().italic());
    QCOMPARE(signature->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QCOMPARE(form_->edit(1)->geometry(), QRect(48, 56, 41, 21));
    QCOMPARE(form_->edit(1)->palette().color(QPalette::Text), QColor(0, 128, 0));
    QCOMPARE(form_->edit(14)->geometry(), QRect(48, 256, 49, 21));
    QCOMPARE(form_->edit(14)->palette().color(QPalette::Text), QColor(255, 0, 255));
    QCOMPARE(form_->radioButton(1)->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    QCOMPARE(form_->bitBtn(4)->geometry(), QRect(432, 352, 121, 33));
    QCOMPARE(form_->bitBtn(4)->text(), inLanguage("ВЬIХОД", "EXIT"));
    QCOMPARE(form_->bitBtn(4)->palette().color(QPalette::ButtonText), QColor(0, 128, 128));
    QCOMPARE(form_->control("Bevel2")->geometry(), QRect(416, 200, 153, 193));
  }

  void fieldBackgrounds_data() {
    QTest::addColumn<int>("edit");
    QTest::addColumn<QColor>("ground");
    const QColor note = windowkit::noteColour(QApplication::palette());
    QTest::newRow("Edit1 input") << 1 << QColor(Qt::white);
    QTest::newRow("Edit11 note") << 11 << note;
    QTest::newRow("Edit14 note") << 14 << note;
    QTest::newRow("Edit18 medium grey") << 18 << QColor(160, 160, 164);
    QTest::newRow("Edit25 note") << 25 << note;
  }

  void fieldBackgrounds() {
    QFETCH(int, edit);
    QFETCH(QColor, ground);
    QCOMPARE(form_->edit(edit)->palette().color(QPalette::Active, QPalette::Base), ground);
    QCOMPARE(form_->palette().color(QPalette::Window), QColor(192, 192, 192));
  }

  void noteColourStaysLightUnderDarkTheme_data() {
    QTest::addColumn<QColor>("systemTip");
    QTest::addColumn<QColor>("note");
    QTest::newRow("light tooltip kept") << QColor(255, 255, 220) << QColor(255, 255, 220);
    QTest::newRow("dark tooltip replaced") << QColor(40, 40, 40) << QColor(255, 255, 225);
  }

  void noteColourStaysLightUnderDarkTheme() {
    QFETCH(QColor, systemTip);
    QFETCH(QColor, note);
    QPalette dark(QColor(30, 30, 30));
    dark.setColor(QPalette::ToolTipBase, systemTip);
    dark.setColor(QPalette::WindowText, Qt::white);
    const QPalette fixed = windowkit::silverPalette(dark);
    QCOMPARE(fixed.color(QPalette::ToolTipBase), note);
    QCOMPARE(fixed.color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(fixed.color(QPalette::Text), QColor(Qt::black));
  }

  void accessibleNames_data() {
    QTest::addColumn<int>("edit");
    QTest::addColumn<QString>("name");
    QTest::newRow("Edit1") << 1 << QStringLiteral("U 2.1");
    QTest::newRow("Edit2") << 2 << QStringLiteral("I 2.1");
    QTest::newRow("Edit9") << 9 << QStringLiteral("a");
    QTest::newRow("Edit18") << 18 << inLanguage("Мощность  Р / Тр./ :", "Transformer power:");
    QTest::newRow("Edit24") << 24 << inLanguage("W3.3", "W2.4");
  }

  void accessibleNames() {
    QFETCH(int, edit);
    QFETCH(QString, name);
    QCOMPARE(form_->edit(edit)->accessibleName(), name);
  }

  void cyrillicFontStandsInForTheDesignFont() {
    const QString family = QFontInfo(form_->edit(1)->font()).family();
    QVERIFY2(family == QLatin1String("Liberation Sans") || family == QLatin1String("DejaVu Sans"),
             qPrintable(family));
  }

  void picturesDecodedAtTheirOwnSize_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("Image1") << QStringLiteral("Image1") << QSize(100, 93);
    QTest::newRow("Image2") << QStringLiteral("Image2") << QSize(100, 103);
  }

  void picturesDecodedAtTheirOwnSize() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    auto* picture = qobject_cast<QLabel*>(form_->control(name));
    QVERIFY(picture != nullptr);
    QCOMPARE(picture->pixmap().size(), size);
    QCOMPARE(picture->alignment(), Qt::AlignLeft | Qt::AlignTop);
  }

  void buttonGlyphsHaveAGreyedTwin() {
    for (int n = 2; n <= 4; ++n) {
      const QIcon icon = form_->bitBtn(n)->icon();
      const QImage normal = icon.pixmap(16, 16, QIcon::Normal).toImage();
      const QImage greyed = icon.pixmap(16, 16, QIcon::Disabled).toImage();
      QCOMPARE(normal.size(), QSize(16, 16));
      QVERIFY(normal != greyed);
      QCOMPARE(qAlpha(normal.pixel(0, 15)), 0);  // the bottom-left colour is transparent
    }
  }

  void boxes_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("icon");
    QTest::newRow("message") << int(windowkit::BoxKind::Message) << int(QMessageBox::NoIcon);
    QTest::newRow("error") << int(windowkit::BoxKind::Error) << int(QMessageBox::Critical);
  }

  void boxes() {
    QFETCH(int, kind);
    QFETCH(int, icon);
    const auto box =
        windowkit::makeMessageBox(windowkit::BoxKind(kind), QStringLiteral("Текст  сообщения."));
    QCOMPARE(box->windowTitle(), QStringLiteral("Velmo"));
    QCOMPARE(int(box->icon()), icon);
    QCOMPARE(box->text(), QStringLiteral("Текст  сообщения."));
    QCOMPARE(box->buttons().size(), 1);
    QCOMPARE(box->standardButton(box->buttons().front()), QMessageBox::Ok);
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);
  }

  void cleanupTestCase() { form_.reset(); }

 private:
  windowkit::testing::RecordingBoxes boxes_;
  std::unique_ptr<TForm1> form_;
};

QTEST_MAIN(Form1Layout)
#include "Form1LayoutTest.moc"
