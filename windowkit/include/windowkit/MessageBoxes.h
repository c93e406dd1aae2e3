// The two modal boxes through which the windows speak to the user. The programs
// show real boxes; the window tests put a recorder in their place
// (windowkit/testing/RecordingBoxes.h).
#pragma once

#include <QString>
#include <memory>

class QMessageBox;

namespace windowkit {

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // The plain message box: no icon, one OK button; returns once dismissed.
  virtual void showMessage(const QString& text) = 0;
  // The error box of a failure: the stop icon, one OK button; returns once
  // dismissed. The text carries its full stop.
  virtual void showError(const QString& text) = 0;
};

enum class BoxKind { Message, Error };

// A box titled with the application title, application-modal, centred on the screen,
// at least titleBarWidth(its title) wide and no larger than the screen's free area (a
// text too long for that scrolls inside the box, above its always visible OK).
std::unique_ptr<QMessageBox> makeMessageBox(BoxKind kind, const QString& text);

// The width a window needs for the whole of `title` in its title bar.
int titleBarWidth(const QString& title);

// The boxes of the running program.
class QtMessageBoxes final : public MessageBoxes {
 public:
  void showMessage(const QString& text) override;
  void showError(const QString& text) override;
};

}  // namespace windowkit
