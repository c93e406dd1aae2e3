#include "WindowPlacement.h"

#include <QEvent>
#include <QObject>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace windowkit {
namespace {

using layout::WindowLayout;

QSize designedSize(const WindowLayout& layout) { return {layout.width, layout.height}; }

void setClientSize(QWidget& window, const WindowLayout& layout, QSize size) {
  if (layout.fixedSize) {
    window.setFixedSize(size);
  } else {
    window.resize(size);
  }
}

// A window's move() places its frame. Centred by its designed size: the outer one where
// the table says so.
void moveAsDesigned(QWidget& window, const WindowLayout& layout) {
  switch (layout.position) {
    case layout::WindowPosition::Default: break;
    case layout::WindowPosition::Designed: window.move(layout.left, layout.top); break;
    case layout::WindowPosition::ScreenCentre: {
      // A window larger than the free area (a small screen, a large scale) starts at its
      // top left corner, so that the title bar, by which it is moved, stays on the screen.
      const QRect area = window.screen()->availableGeometry();
      const QSize outer = designedSize(layout);
      window.move(area.left() + std::max(0, (area.width() - outer.width()) / 2),
                  area.top() + std::max(0, (area.height() - outer.height()) / 2));
      break;
    }
  }
}

// A window manager adds its frame around the client area once the window is mapped, and
// moves the window as it does: the client area then shrinks by the frame, once, and the
// window goes back to its designed place. Without a frame the client area is the whole.
class OuterSizeFit final : public QObject {
 public:
  OuterSizeFit(QWidget& window, const WindowLayout& layout)
      : QObject(&window), window_(window), layout_(layout) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && (event->type() == QEvent::Show || event->type() == QEvent::Move)) {
      fit();
    }
    return false;
  }

 private:
  void fit() {
    if (!window_.isVisible()) return;
    const QSize frame = window_.frameGeometry().size() - window_.geometry().size();
    if (frame.width() <= 0 && frame.height() <= 0) return;
    window_.removeEventFilter(this);
    setClientSize(window_, layout_, designedSize(layout_) - frame);
    moveAsDesigned(window_, layout_);
    deleteLater();
  }

  QWidget& window_;
  WindowLayout layout_;  // a copy: a table may be made for the one call
};

}  // namespace

void placeWindow(QWidget& window, const WindowLayout& layout) {
  if (layout.fixedSize) window.setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
  setClientSize(window, layout, designedSize(layout));
  moveAsDesigned(window, layout);
  if (layout.sizeIsOuter) new OuterSizeFit(window, layout);
}

}  // namespace windowkit
