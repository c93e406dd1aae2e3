#include "FirstExposure.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWindow>
#include <utility>

namespace windowkit {
namespace {

// Waits for the window to be shown (Qt makes its native window then), then for that
// native window's first exposure, runs the action and leaves. Owned by the widget, so
// that it goes with it if the window is never exposed.
class ExposureWatch final : public QObject {
 public:
  ExposureWatch(QWidget& widget, std::function<void()> action)
      : QObject(&widget), window_(widget.window()), action_(std::move(action)) {
    if (!watchNativeWindow()) window_->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Show) {
      window_->removeEventFilter(this);
      watchNativeWindow();
    } else if (watched == native_ && event->type() == QEvent::Expose && native_->isExposed()) {
      // Qt marks the window exposed before it delivers the exposure.
      native_->removeEventFilter(this);
      run();
    }
    return false;
  }

 private:
  // Watches the native window if there is one; at once if it is exposed already.
  bool watchNativeWindow() {
    native_ = window_->windowHandle();
    if (native_ == nullptr) return false;
    if (native_->isExposed())
      run();
    else
      native_->installEventFilter(this);
    return true;
  }

  void run() {
    std::exchange(action_, {})();
    deleteLater();
  }

  QWidget* window_;
  QPointer<QWindow> native_;
  std::function<void()> action_;
};

}  // namespace

void atFirstExposure(QWidget& widget, std::function<void()> action) {
  new ExposureWatch(widget, std::move(action));
}

}  // namespace windowkit
