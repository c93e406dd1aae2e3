#include "DialogKeys.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "windowkit/Language.h"

namespace tankcalc::ui {
namespace {

bool isPlain(const QKeyEvent* key) {
  return (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

DialogKeys::DialogKeys(QWidget& dialog, QPushButton& button1)
    : QObject(&dialog), dialog_(dialog), button1_(button1) {
  dialog_.installEventFilter(this);
  for (QWidget* control : dialog_.findChildren<QWidget*>()) {
    if (control->focusPolicy() != Qt::NoFocus) control->installEventFilter(this);
  }
  auto* copy = new QAction(QString::fromUtf8(texts::text(texts::TextId::tankcalc_button1_copy,
                                                         windowkit::applicationLanguage())),
                           &button1_);
  // Shown beside the menu entry; the key itself is handled in eventFilter.
  copy->setShortcut(QKeySequence::Copy);
  copy->setShortcutContext(Qt::WidgetShortcut);
  connect(copy, &QAction::triggered, this, &DialogKeys::copyCaption);
  button1_.addAction(copy);
  button1_.setContextMenuPolicy(Qt::ActionsContextMenu);
}

void DialogKeys::copyCaption() const { QGuiApplication::clipboard()->setText(button1_.text()); }

bool DialogKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  if (isPlain(key) && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
    button1_.click();
    return true;
  }
  if (isPlain(key) && key->key() == Qt::Key_Escape) {
    dialog_.close();
    return true;
  }
  if (key->matches(QKeySequence::Copy)) {
    const auto* field = qobject_cast<const QLineEdit*>(watched);
    if (field != nullptr && field->hasSelectedText()) return false;
    copyCaption();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tankcalc::ui
