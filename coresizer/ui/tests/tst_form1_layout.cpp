// Form1 as it opens: its controls, texts, fonts, colours and start state.
#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "Appearance.h"
#include "ApplicationSetup.h"
#include "FieldEdit.h"
#include "MessageBoxes.h"
#include "RecordingBoxes.h"
#include "TForm1.h"

using coresizer::TForm1;

class Form1Layout : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    coresizer::setUpApplication(*qApp);
    form_ = std::make_unique<TForm1>(boxes_);
    form_->showCentred();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  }

  void startState() {
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Velmo"));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("ru.radiocalc.coresizer"));
    QCOMPARE(form_->windowTitle(),
             QStringLiteral("КАЛКУЛЯТОР ДЛЯ ВЬIЧИСЛЕНИЕ ТРАНСФАРМАТОРОВ ДО 400 ВАТ"));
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

  void control_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QColor>("colour");  // invalid: the window text colour, black
    const QColor none;
    auto row = [](const char* name, QRect place, const char* text, int pixels, bool bold,
                  bool italic, QColor colour) {
      QTest::newRow(name) << QString::fromLatin1(name) << place << QString::fromUtf8(text) << pixels
                          << bold << italic << colour;
    };
    row("Label20", {16, 16, 191, 13}, "Введите  необходимые  данны :", 11, true, false, none);
    row("Label11", {336, 88, 9, 13}, "A", 11, true, false, none);
    row("Label15", {16, 112, 143, 13}, "Необходимая площ сечения", 11, false, false, none);
    row("Label13", {168, 152, 19, 24}, " =", 19, true, false, none);
    row("Label1", {392, 152, 166, 13}, "Выберите  магнитопровод !", 11, true, false, Qt::red);
    row("Label51", {448, 296, 106, 24}, "73  FROM", 19, true, true, QColor(0, 0, 128));
    row("Label17", {440, 320, 117, 25}, " QX 0 QX !", 20, true, true, QColor(0, 0, 128));
    row("Edit1", {48, 56, 41, 21}, "", 11, true, false, QColor(0, 128, 0));
    row("Edit10", {128, 152, 33, 21}, "", 11, true, false, QColor(128, 0, 0));
    row("Edit11", {192, 120, 41, 24}, "", 13, true, false, Qt::red);
    row("Edit14", {48, 256, 49, 21}, "220", 11, true, false, QColor(255, 0, 255));
    row("Edit18", {312, 216, 57, 24}, "", 13, true, false, Qt::white);
    row("Edit26", {336, 360, 49, 21}, "", 11, true, false, Qt::blue);
    row("RadioButton1", {360, 128, 105, 17}, "Ш - образны", 11, true, false, Qt::yellow);
    row("RadioButton2", {472, 128, 97, 17}, "О -образны", 11, true, false, Qt::yellow);
    row("BitBtn2", {432, 208, 121, 33}, "ВЬIЧИСЛИТЬ !", 11, true, false, Qt::blue);
    row("BitBtn3", {432, 256, 121, 33}, "СТЕРЕТЬ !", 11, true, false, QColor(128, 0, 0));
    row("BitBtn4", {432, 352, 121, 33}, "ВЬIХОД", 11, true, false, QColor(0, 128, 128));
    row("Image1", {352, 16, 105, 105}, "", 11, false, false, none);
    row("Bevel2", {416, 200, 153, 193}, "", 11, false, false, none);
  }

  void control() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QColor, colour);
    QWidget* widget = form_->control(name);
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->pos(), place.topLeft());
    if (qobject_cast<QLabel*>(widget) != nullptr && !text.isEmpty()) {
      // A label is at least its designed size and never clips its text.
      QVERIFY(widget->width() >= place.width());
      QVERIFY(widget->width() >= widget->sizeHint().width());
    } else {
      QCOMPARE(widget->size(), place.size());
    }
    QString shown;
    QPalette::ColorRole role = QPalette::WindowText;
    if (auto* label = qobject_cast<QLabel*>(widget)) shown = label->text();
    if (auto* field = qobject_cast<QLineEdit*>(widget))
      shown = field->text(), role = QPalette::Text;
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) shown = button->text();
    if (qobject_cast<QPushButton*>(widget) != nullptr) role = QPalette::ButtonText;
    QCOMPARE(shown, text);
    QCOMPARE(widget->font().pixelSize(), pixels);
    QCOMPARE(widget->font().bold(), bold);
    QCOMPARE(widget->font().italic(), italic);
    QCOMPARE(widget->palette().color(QPalette::Active, role),
             colour.isValid() ? colour : QColor(Qt::black));
  }

  void fieldBackgrounds_data() {
    QTest::addColumn<int>("edit");
    QTest::addColumn<QColor>("ground");
    const QColor note = coresizer::noteColour(QApplication::palette());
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
    const QPalette fixed = coresizer::fixedPalette(dark);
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
    QTest::newRow("Edit18") << 18 << QStringLiteral("Мощность  Р / Тр./ :");
    QTest::newRow("Edit24") << 24 << QStringLiteral("W3.3");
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
    QTest::newRow("message") << int(coresizer::BoxKind::Message) << int(QMessageBox::NoIcon);
    QTest::newRow("error") << int(coresizer::BoxKind::Error) << int(QMessageBox::Critical);
  }

  void boxes() {
    QFETCH(int, kind);
    QFETCH(int, icon);
    const auto box =
        coresizer::makeMessageBox(coresizer::BoxKind(kind), QStringLiteral("Текст  сообщения."));
    QCOMPARE(box->windowTitle(), QStringLiteral("Velmo"));
    QCOMPARE(int(box->icon()), icon);
    QCOMPARE(box->text(), QStringLiteral("Текст  сообщения."));
    QCOMPARE(box->buttons().size(), 1);
    QCOMPARE(box->standardButton(box->buttons().front()), QMessageBox::Ok);
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);
  }

  void cleanupTestCase() { form_.reset(); }

 private:
  coresizer::RecordingBoxes boxes_;
  std::unique_ptr<TForm1> form_;
};

QTEST_MAIN(Form1Layout)
#include "tst_form1_layout.moc"
