#include "FirstExposure.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWindow>
#include <utility>

namespace windowkit {
namespace {

// Watches a native window for its first exposure, runs the action and leaves. Owned by
// the widget, so that it goes with it if the window is never exposed.
class ExposureWatch final : public QObject {
 public:
  ExposureWatch(QWidget& widget, QWindow& window, std::function<void()> action)
      : QObject(&widget), window_(&window), action_(std::move(action)) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Qt marks the window exposed before it delivers the exposure.
    if (event->type() == QEvent::Expose && watched == window_ && window_->isExposed()) {
      window_->removeEventFilter(this);
      std::exchange(action_, {})();
      deleteLater();
    }
    return false;
  }

 private:
  QPointer<QWindow> window_;
  std::function<void()> action_;
};

}  // namespace

void atFirstExposure(QWidget& widget, std::function<void()> action) {
  QWindow* window = widget.window()->windowHandle();
  if (window == nullptr || window->isExposed()) {
    action();
    return;
  }
  new ExposureWatch(widget, *window, std::move(action));
}

}  // namespace windowkit
