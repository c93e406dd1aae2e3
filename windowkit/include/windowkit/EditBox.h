// A one-line edit box with the behaviours a layout row asks for: the whole text
// selected when the focus comes from the keyboard (autoSelect), typed characters
// passed through a key filter first, and leaving the box for another control of
// the same window reported as its exit. Until its window is first exposed, the box lays its
// text out anew on no change of font: it does so once then, before it is painted.
#pragma once

#include <QLineEdit>
#include <functional>

namespace windowkit {

class EditBox : public QLineEdit {
  Q_OBJECT

 public:
  // Text of the box before the event, the characters it types (a key's text, an input
  // method's whole commit; Backspace comes as "\b") -> the characters to let through, in
  // their order (none: the event is swallowed). One call per event, whatever its length.
  using KeyFilter = std::function<QString(const QString&, const QString&)>;

  explicit EditBox(QWidget* parent = nullptr);

  // On: focus from the keyboard or with the window selects the whole text, so that
  // typing replaces the old value; a click with the mouse places the cursor as usual.
  void setAutoSelect(bool on) { autoSelect_ = on; }
  void setKeyFilter(KeyFilter filter);

 signals:
  // The keyboard focus moved from this box to another control of its window.
  void exited(Qt::FocusReason reason);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QString filtered(const QString& typed) const;
  // Lays the text out in the present font if a change of font is still pending; from then
  // on the box follows every change of its font at once.
  void layOutText();

  bool autoSelect_ = false;
  bool shown_ = false;
  bool textLaidOut_ = false;  // in its window's first exposure, or painted before it
  bool fontChanged_ = false;  // before that: the text is laid out in an old font
  KeyFilter keyFilter_;
};

}  // namespace windowkit
