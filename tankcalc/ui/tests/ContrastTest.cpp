// The six windows keep their own light colours under any desktop palette, and every
// text in them stands at least 4.5:1 (WCAG) against its ground: under the light
// palette of the Fusion style and under a dark one (qt6ct's "darker" scheme).
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>
#include <cmath>
#include <memory>

#include "ProgramWindows.h"
#include "tankcalc/Dialogs.h"
#include "tankcalc/layout/Windows.h"
#include "windowkit/ApplicationSetup.h"
#include "windowkit/Language.h"
#include "windowkit/testing/RecordingBoxes.h"

using namespace tankcalc::ui;

namespace {

double channel(int value) {
  const double c = value / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
  return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) +
         0.0722 * channel(colour.blue());
}

double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// qt6ct's "darker" colour scheme, role by role. A role that Qt added after the scheme was made
// (Accent, since Qt 6.6) takes the scheme's Highlight, as Qt itself derives it.
QPalette darkerPalette() {
  const QMap<QPalette::ColorRole, const char*> colours{{QPalette::WindowText, "#ffffff"},
                                                       {QPalette::Button, "#424245"},
                                                       {QPalette::Light, "#979797"},
                                                       {QPalette::Midlight, "#5e5c5b"},
                                                       {QPalette::Dark, "#302f2e"},
                                                       {QPalette::Mid, "#4a4947"},
                                                       {QPalette::Text, "#ffffff"},
                                                       {QPalette::BrightText, "#ffffff"},
                                                       {QPalette::ButtonText, "#ffffff"},
                                                       {QPalette::Base, "#3d3d3d"},
                                                       {QPalette::Window, "#222020"},
                                                       {QPalette::Shadow, "#e7e4e0"},
                                                       {QPalette::Highlight, "#12608a"},
                                                       {QPalette::HighlightedText, "#f9f9f9"},
                                                       {QPalette::Link, "#0986d3"},
                                                       {QPalette::LinkVisited, "#a70b06"},
                                                       {QPalette::AlternateBase, "#5c5b5a"},
                                                       {QPalette::NoRole, "#ffffff"},
                                                       {QPalette::ToolTipBase, "#3f3f36"},
                                                       {QPalette::ToolTipText, "#ffffff"},
                                                       {QPalette::PlaceholderText, "#80ffffff"}};
  QPalette palette;
  for (int index = 0; index < QPalette::NColorRoles; ++index) {
    const auto role = static_cast<QPalette::ColorRole>(index);
    palette.setColor(role, QColor(colours.value(role, colours.value(QPalette::Highlight))));
  }
  return palette;
}

// The (text, ground) roles a control draws its texts with.
QList<std::pair<QPalette::ColorRole, QPalette::ColorRole>> textRoles(const QWidget* widget) {
  if (qobject_cast<const QPushButton*>(widget)) return {{QPalette::ButtonText, QPalette::Button}};
  if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget)) {
    return {{QPalette::Text, QPalette::Base}, {QPalette::HighlightedText, QPalette::Highlight}};
  }
  if (auto* label = qobject_cast<const QLabel*>(widget); label && !label->text().isEmpty()) {
    return {{QPalette::WindowText, QPalette::Window}};
  }
  return {};
}

}  // namespace

class ContrastTest : public QObject {
  Q_OBJECT

  windowkit::testing::RecordingBoxes boxes_;

 private slots:
  void initTestCase() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    windowkit::setUpApplication(tankcalc::layout::identity(windowkit::applicationLanguage()));
  }

  void everyTextReadsUnderTheDesktopPalette_data() {
    QTest::addColumn<QPalette>("desktop");
    QTest::newRow("light") << QApplication::style()->standardPalette();
    QTest::newRow("dark") << darkerPalette();
  }
  void everyTextReadsUnderTheDesktopPalette() {
    QFETCH(QPalette, desktop);
    QApplication::setPalette(desktop);
    ProgramWindows windows(boxes_);
    QList<QWidget*> all{&windows.Form1};
    for (int form = tankcalc::kFirstDialog; form <= tankcalc::kLastDialog; ++form)
      all << &windows.dialog(form);
    QStringList measured;
    for (QWidget* window : all) {
      window->show();
      // The window's own ground, painted whatever the desktop's is.
      QCOMPARE(window->palette().color(QPalette::Window), QColor(244, 244, 244));
      QVERIFY(window->autoFillBackground());
      // A point of bare ground: left of the dialogs' rows, below Form1's panel.
      const QPoint ground = window == &windows.Form1 ? QPoint(100, 240) : QPoint(2, 2);
      QCOMPARE(window->grab().toImage().pixelColor(ground), QColor(244, 244, 244));
      for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (control->window() != window || !control->isVisible()) continue;
        for (const auto& [text, ground] : textRoles(control)) {
          for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            const QPalette& palette = control->palette();
            const double ratio = contrast(palette.color(group, text), palette.color(group, ground));
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1.%2: %3:1")
                                                  .arg(window->objectName(), control->objectName())
                                                  .arg(ratio, 0, 'f', 2)));
            measured << window->objectName() + "." + control->objectName();
          }
        }
      }
    }
    // Among them the green and blue speed buttons, the memo, prompts and fields.
    for (const char* name : {"Form1.SpeedButton1", "Form1.SpeedButton4", "Form1.Memo1",
                             "Form5.Label1", "Form5.Edit1", "Form6.Button1"}) {
      QVERIFY2(measured.contains(QLatin1String(name)), name);
    }
  }
};

QTEST_MAIN(ContrastTest)
#include "ContrastTest.moc"
