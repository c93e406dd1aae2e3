// The two modal boxes of the transformer window, behind an interface so that
// the window tests can record them instead of blocking on them.
#pragma once

#include <QString>
#include <memory>

class QMessageBox;

namespace coresizer {

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // The handlers' own notices: no icon, one OK button; returns when closed.
  virtual void showMessage(const QString& text) = 0;
  // Failures: the stop icon, one OK button; returns when closed.
  virtual void showError(const QString& text) = 0;
};

enum class BoxKind { Message, Error };

// A box titled with the application title, application-modal, centred on the screen.
std::unique_ptr<QMessageBox> makeMessageBox(BoxKind kind, const QString& text);

class QtMessageBoxes final : public MessageBoxes {
 public:
  void showMessage(const QString& text) override;
  void showError(const QString& text) override;
};

}  // namespace coresizer
