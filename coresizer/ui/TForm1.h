// Form1, the one window of the transformer calculator. It owns the design
// handlers and routes the events of its controls to them; it computes nothing.
#pragma once

#include <QPointer>
#include <QWidget>

#include "WindowAdapter.h"
#include "coresizer/Transformer.h"
#include "windowkit/EditBox.h"
#include "windowkit/WindowBuilder.h"

class QAbstractButton;
class QPushButton;
class QRadioButton;

namespace coresizer::ui {

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(MessageBoxes& boxes, QWidget* parent = nullptr);

  windowkit::EditBox* edit(int number) const;   // Edit1..Edit26
  QRadioButton* radioButton(int number) const;  // RadioButton1, RadioButton2
  QPushButton* bitBtn(int number) const;        // BitBtn2..BitBtn4
  QWidget* control(const QString& name) const;

  Transformer& transformer() { return transformer_; }

 signals:
  // An exit handler of Edit2, Edit4, Edit6, Edit8 or Edit10 has run.
  void fieldExited(int edit);

 public slots:
  void BitBtn2Click();
  void BitBnt3Click();
  void BitBnt4();

 protected:
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void wireFields();
  void wireButtons();
  void EditOnExit(int edit, Qt::FocusReason reason);

  Transformer transformer_;
  windowkit::Controls controls_;
  WindowAdapter adapter_;
  // The button whose press moved the focus out of a field whose exit handler
  // opened a box: that press is not taken as the start of a click.
  QPointer<QAbstractButton> pressToSwallow_;
};

}  // namespace coresizer::ui
