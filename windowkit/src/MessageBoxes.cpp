#include "windowkit/MessageBoxes.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShowEvent>
#include <QSpacerItem>
#include <QStyle>
#include <QtMath>
#include <algorithm>

#include "windowkit/ApplicationSetup.h"

namespace windowkit {

int titleBarWidth(const QString& title) {
  // Window managers draw the title in bold, in a font that may be a little larger
  // than the application's, beside the window icon and the close box; eight lines'
  // height leaves room for those and the frame.
  QFont font = QGuiApplication::font();
  font.setBold(true);
  const QFontMetrics metrics(font);
  return metrics.horizontalAdvance(title) + 8 * metrics.height();
}

namespace {

// The frame a window manager puts around a box: the one it has, or, before it is
// framed, a title bar and borders as the style draws them.
QMargins frameOf(const QWidget& box) {
  const QRect frame = box.frameGeometry();
  const QRect client = box.geometry();
  if (frame != client) {
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
  }
  const QStyle* style = box.style();
  const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &box);
  const int titleBar = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
  return {border, border + titleBar, border, border};
}

// A message box that fits the screen's free area: a text too long for it shows in a
// read-only text view that scrolls inside the box, and the box with its OK button stays
// whole on the screen, centred. QMessageBox sizes itself to its label whenever its layout
// changes; once the text scrolls, the box keeps the width it first had, cut to the free
// area, and takes the height the wrapped text needs, as far as the free area allows.
class FittingMessageBox final : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);  // sizes the box to its whole text and centres it
    if (!event->spontaneous()) fitIntoScreen();
  }
  bool event(QEvent* event) override {
    const bool handled = QMessageBox::event(event);
    if (event->type() == QEvent::LayoutRequest && view_ != nullptr) fitIntoScreen();
    return handled;
  }

 private:
  void fitIntoScreen() {
    const QRect area = screen()->availableGeometry();
    const QMargins frame = frameOf(*this);
    const QSize room = area.size().shrunkBy(frame);
    if (view_ == nullptr) {
      if (width() <= room.width() && height() <= room.height()) return;
      auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      if (label == nullptr) return;
      wholeSize_ = size();
      view_ = new QPlainTextEdit(text(), this);
      view_->setFont(label->font());
      view_->setReadOnly(true);
      view_->setFrameShape(QFrame::NoFrame);
      view_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
      view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      view_->viewport()->setBackgroundRole(QPalette::Window);
      view_->setFocusPolicy(Qt::ClickFocus);  // Return and Escape stay the OK button's
      delete layout()->replaceWidget(label, view_);
      label->hide();
    }
    // As wide as it was, and as tall as the wrapped text needs, within the free area.
    setFixedSize(wholeSize_.boundedTo(room));
    layout()->activate();
    const QRect viewport = view_->viewport()->rect();
    const int margin = qCeil(view_->document()->documentMargin());
    const int textHeight =
        view_->fontMetrics()
            .boundingRect(QRect(0, 0, viewport.width() - 2 * margin, QWIDGETSIZE_MAX),
                          Qt::TextWrapAnywhere, text())
            .height() +
        2 * margin;
    const QSize size(
        width(), std::min(room.height(), height() + std::max(0, textHeight - viewport.height())));
    setFixedSize(size);
    // move() places the frame.
    const QSize outer = size.grownBy(frame);
    move(area.left() + (area.width() - outer.width()) / 2,
         area.top() + (area.height() - outer.height()) / 2);
  }

  QPlainTextEdit* view_ = nullptr;
  QSize wholeSize_;  // the box's size with the whole text in its label
};

}  // namespace

std::unique_ptr<QMessageBox> makeMessageBox(BoxKind kind, const QString& text) {
  // Without a parent Qt centres the box on the screen. A QMessageBox is a dialog
  // window: no minimise and no maximise box.
  const QString title = applicationTitle();
  std::unique_ptr<QMessageBox> box = std::make_unique<FittingMessageBox>(
      kind == BoxKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon, title, text,
      QMessageBox::Ok);
  box->setTextFormat(Qt::PlainText);
  box->setWindowModality(Qt::ApplicationModal);
  box->setDefaultButton(QMessageBox::Ok);
  box->setEscapeButton(QMessageBox::Ok);
  // A short text would make the box narrower than its title, which the title bar
  // then cuts; the box sizes itself to its layout, so a strut there widens it.
  if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
    grid->addItem(new QSpacerItem(titleBarWidth(title), 0, QSizePolicy::Fixed), grid->rowCount(), 0,
                  1, grid->columnCount());
  }
  return box;
}

void QtMessageBoxes::showMessage(const QString& text) {
  makeMessageBox(BoxKind::Message, text)->exec();
}

void QtMessageBoxes::showError(const QString& text) {
  makeMessageBox(BoxKind::Error, text)->exec();
}

}  // namespace windowkit
