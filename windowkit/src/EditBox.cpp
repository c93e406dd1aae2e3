#include "windowkit/EditBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <algorithm>
#include <utility>

#include "FirstExposure.h"

namespace windowkit {
namespace {

// Editing and cursor commands keep working in a filtered field: they are keys,
// not typed characters (pasted text is not filtered).
bool isEditingCommand(const QKeyEvent* event) {
  static constexpr QKeySequence::StandardKey kCommands[] = {
      QKeySequence::Copy,
      QKeySequence::Cut,
      QKeySequence::Paste,
      QKeySequence::Undo,
      QKeySequence::Redo,
      QKeySequence::SelectAll,
      QKeySequence::Deselect,
      QKeySequence::Delete,
      QKeySequence::DeleteStartOfWord,
      QKeySequence::DeleteEndOfWord,
      QKeySequence::DeleteEndOfLine,
      QKeySequence::DeleteCompleteLine,
      QKeySequence::MoveToNextChar,
      QKeySequence::MoveToPreviousChar,
      QKeySequence::MoveToNextWord,
      QKeySequence::MoveToPreviousWord,
      QKeySequence::MoveToStartOfLine,
      QKeySequence::MoveToEndOfLine,
      QKeySequence::MoveToStartOfBlock,
      QKeySequence::MoveToEndOfBlock,
      QKeySequence::MoveToStartOfDocument,
      QKeySequence::MoveToEndOfDocument,
      QKeySequence::SelectNextChar,
      QKeySequence::SelectPreviousChar,
      QKeySequence::SelectNextWord,
      QKeySequence::SelectPreviousWord,
      QKeySequence::SelectStartOfLine,
      QKeySequence::SelectEndOfLine,
      QKeySequence::SelectStartOfBlock,
      QKeySequence::SelectEndOfBlock,
      QKeySequence::SelectStartOfDocument,
      QKeySequence::SelectEndOfDocument,
  };
  for (const auto command : kCommands) {
    if (event->matches(command)) return true;
  }
  return event->key() == Qt::Key_Delete || event->key() == Qt::Key_Insert;
}

Qt::Key keyOf(const QString& text) {
  if (text == QLatin1String(",")) return Qt::Key_Comma;
  if (text == QLatin1String(".")) return Qt::Key_Period;
  if (text.size() == 1 && text.at(0).isDigit()) {
    return static_cast<Qt::Key>(Qt::Key_0 + text.at(0).digitValue());
  }
  return Qt::Key_unknown;
}

// The exit of a field is a focus move inside its window; the focus leaving with
// the window (another program, a message box opening) is not one.
bool isMoveWithinWindow(const QWidget* field, const QFocusEvent* event) {
  switch (event->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::NoFocusReason: return false;
    default: break;
  }
  const QWidget* next = QApplication::focusWidget();
  return next != nullptr && next != field && next->window() == field->window();
}

}  // namespace

EditBox::EditBox(QWidget* parent) : QLineEdit(parent) {}

void EditBox::setKeyFilter(KeyFilter filter) { keyFilter_ = std::move(filter); }

QString EditBox::filtered(const QString& typed) const { return keyFilter_(text(), typed); }

void EditBox::keyPressEvent(QKeyEvent* event) {
  if (!keyFilter_ || isReadOnly()) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  if (event->key() == Qt::Key_Backspace) {
    if (!filtered(QStringLiteral("\b")).isEmpty())
      QLineEdit::keyPressEvent(event);
    else
      event->accept();
    return;
  }
  if (isEditingCommand(event) || event->text().isEmpty()) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  const QString passed = filtered(event->text());
  if (passed.isEmpty()) {
    event->accept();  // swallowed: the field receives nothing
    return;
  }
  if (passed == event->text()) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  QKeyEvent replaced(event->type(), keyOf(passed), event->modifiers(), passed,
                     event->isAutoRepeat(), static_cast<quint16>(event->count()));
  QLineEdit::keyPressEvent(&replaced);
  event->setAccepted(replaced.isAccepted());
}

void EditBox::inputMethodEvent(QInputMethodEvent* event) {
  if (!keyFilter_ || isReadOnly() || event->commitString().isEmpty()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  // The box keeps at most maxLength() characters. QLineEdit cuts a longer commit itself,
  // but at a cost that grows with the square of what does not fit: it is cut here. The
  // commit replaces the selection and the replacement range, which make room.
  const qsizetype room = qsizetype(maxLength()) - text().size() + selectedText().size() +
                         std::max(0, event->replacementLength());
  QInputMethodEvent replaced(event->preeditString(), event->attributes());
  replaced.setCommitString(filtered(event->commitString()).left(std::max<qsizetype>(0, room)),
                           event->replacementStart(), event->replacementLength());
  QLineEdit::inputMethodEvent(&replaced);
  event->setAccepted(replaced.isAccepted());
}

void EditBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (autoSelect_ && event->reason() != Qt::MouseFocusReason) selectAll();
}

void EditBox::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange && !textLaidOut_) {
    fontChanged_ = true;
    return;
  }
  QLineEdit::changeEvent(event);
}

bool EditBox::event(QEvent* event) {
  if (event->type() == QEvent::Show && !shown_) {
    shown_ = true;
    atFirstExposure(*this, [this] { layOutText(); });
  }
  return QLineEdit::event(event);
}

void EditBox::paintEvent(QPaintEvent* event) {
  layOutText();  // painted with its window not yet exposed (grab, render)
  QLineEdit::paintEvent(event);
}

void EditBox::layOutText() {
  if (textLaidOut_) return;
  textLaidOut_ = true;
  if (std::exchange(fontChanged_, false)) {
    QEvent change(QEvent::FontChange);
    QLineEdit::changeEvent(&change);
  }
}

void EditBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (isMoveWithinWindow(this, event)) emit exited(event->reason());
}

}  // namespace windowkit
