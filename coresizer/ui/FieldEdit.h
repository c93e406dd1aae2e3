// An edit field of the transformer window: typed characters pass a key filter
// before the field takes them, and leaving the field for another control of the
// same window is reported as its exit.
#pragma once

#include <QLineEdit>
#include <functional>
#include <optional>

namespace coresizer {

class FieldEdit : public QLineEdit {
  Q_OBJECT

 public:
  // Text of the field before the keystroke, the typed character -> the
  // character to let through, or none to swallow it.
  using KeyFilter = std::function<std::optional<char32_t>(const QString&, char32_t)>;

  explicit FieldEdit(QWidget* parent = nullptr);

  void setKeyFilter(KeyFilter filter);

 signals:
  // The keyboard focus moved from this field to another control of its window.
  void exited(Qt::FocusReason reason);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QString filtered(const QString& typed) const;

  KeyFilter keyFilter_;
};

}  // namespace coresizer
