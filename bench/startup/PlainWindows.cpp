// A floor of the start-up benchmark that shows what Qt itself costs for a program's
// windows: every window of tankcalc or coresizer built from the same layout table
// with stock Qt widgets and nothing else (no window kit, no palettes, colours, text
// fitting, tooltips, tab order, icons or calculation), each control in Liberation Sans
// at its designed pixel size, the pictures decoded by Qt's own image plugins. The
// first window is shown, the others stay hidden, as in the programs.
//   startup-plain-windows tankcalc|coresizer
#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QWidget>
#include <memory>
#include <span>
#include <vector>

#include "coresizer/layout/Windows.h"
#include "layout/WindowLayout.h"
#include "tankcalc/layout/Windows.h"

namespace {

using layout::ControlKind;
using layout::ControlRow;
using layout::WindowLayout;

QFont plainFont(int pixels, layout::FontStyle style) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(pixels);
  font.setBold(style != layout::FontStyle::Regular);
  font.setItalic(style == layout::FontStyle::BoldItalic);
  return font;
}

QString picturePath(const char* file) {
  return QStringLiteral(CALC_ASSETS_DIR "/") + QString::fromLatin1(file);
}

QWidget* plainControl(QWidget* parent, const ControlRow& row) {
  const QString text = QString::fromUtf8(row.text);
  switch (row.kind) {
    case ControlKind::Panel:
    case ControlKind::Bevel: {
      auto* frame = new QFrame(parent);
      frame->setFrameStyle(QFrame::Panel |
                           (row.kind == ControlKind::Panel ? QFrame::Raised : QFrame::Sunken));
      return frame;
    }
    case ControlKind::Label: return new QLabel(text, parent);
    case ControlKind::Edit: {
      auto* edit = new QLineEdit(text, parent);
      edit->setReadOnly(row.readOnly);
      return edit;
    }
    case ControlKind::Memo: {
      auto* memo = new QPlainTextEdit(text, parent);
      memo->setReadOnly(true);
      return memo;
    }
    case ControlKind::Image: {
      auto* image = new QLabel(parent);
      image->setPixmap(QPixmap(picturePath(row.picture)));
      return image;
    }
    case ControlKind::RadioButton: return new QRadioButton(text, parent);
    case ControlKind::Button:
    case ControlKind::SpeedButton: {
      auto* button = new QPushButton(text, parent);
      if (*row.picture) button->setIcon(QPixmap(picturePath(row.picture)));
      return button;
    }
  }
  return new QWidget(parent);
}

std::unique_ptr<QWidget> plainWindow(const WindowLayout& window) {
  auto made = std::make_unique<QWidget>();
  made->setWindowTitle(QString::fromUtf8(window.caption));
  made->setFixedSize(window.width, window.height);
  made->setFont(plainFont(window.fontPixels, layout::FontStyle::Regular));
  QMap<QString, QWidget*> byName;
  for (const ControlRow& row : window.controls) {
    QWidget* parent = *row.parent ? byName.value(QString::fromLatin1(row.parent)) : made.get();
    QWidget* control = plainControl(parent, row);
    if (row.font.pixels != 0) control->setFont(plainFont(row.font.pixels, row.font.style));
    control->setGeometry(row.place.left, row.place.top, row.place.width, row.place.height);
    byName.insert(QString::fromLatin1(row.name), control);
  }
  return made;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const QStringList arguments = QApplication::arguments();
  const QString program = arguments.value(1);
  std::span<const WindowLayout> layouts;
  if (program == QLatin1String("tankcalc")) layouts = tankcalc::layout::windows();
  if (program == QLatin1String("coresizer")) layouts = coresizer::layout::windows();
  if (layouts.empty()) {
    qCritical("usage: startup-plain-windows tankcalc|coresizer");
    return 2;
  }
  std::vector<std::unique_ptr<QWidget>> windows;
  for (const WindowLayout& layout : layouts) windows.push_back(plainWindow(layout));
  windows.front()->show();
  return QApplication::exec();
}
