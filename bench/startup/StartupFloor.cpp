// The floor of the start-up benchmark: a bare Qt Widgets program of about the size
// of tankcalc (one main window with seven buttons, a memo and a picture, five
// hidden windows of rows of label, edit box and label with a button), with one
// picture from a compiled-in PNG, and without layout tables, designed fonts, icons
// or any calculation.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <memory>

namespace {

std::unique_ptr<QWidget> mainWindow() {
  auto window = std::make_unique<QWidget>();
  window->setWindowTitle(QStringLiteral("startup floor"));
  window->setFixedSize(370, 313);
  auto* panel = new QFrame(window.get());
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setGeometry(9, 9, 352, 228);
  for (int i = 0; i < 5; ++i) {
    auto* button = new QPushButton(QStringLiteral("Button %1").arg(i + 1), panel);
    button->setGeometry(10, 10 + 36 * i, 129, 30);
  }
  (new QPushButton(QStringLiteral("Exit"), panel))->setGeometry(10, 190, 328, 30);
  auto* frame = new QFrame(panel);
  frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  frame->setGeometry(144, 33, 193, 128);
  auto* picture = new QLabel(frame);
  picture->setPixmap(QPixmap(QStringLiteral(":/floor/picture.png")));
  picture->setGeometry(1, 1, 188, 126);
  auto* memo = new QPlainTextEdit(QStringLiteral("A short description\nof the program\nin four "
                                                 "lines\nand a signature."),
                                  window.get());
  memo->setReadOnly(true);
  memo->setGeometry(9, 243, 352, 62);
  return window;
}

std::unique_ptr<QWidget> dialog(int rows) {
  auto window = std::make_unique<QWidget>();
  window->setWindowTitle(QStringLiteral("dialog"));
  window->setFixedSize(401, 40 + 24 * rows);
  for (int i = 0; i < rows; ++i) {
    (new QLabel(QStringLiteral("Prompt %1 :").arg(i + 1), window.get()))
        ->setGeometry(8, 8 + 24 * i, 200, 13);
    (new QLineEdit(QStringLiteral("0"), window.get()))->setGeometry(232, 8 + 24 * i, 81, 17);
    (new QLabel(QStringLiteral("unit"), window.get()))->setGeometry(320, 8 + 24 * i, 70, 13);
  }
  (new QPushButton(QStringLiteral("Calculate"), window.get()))
      ->setGeometry(8, 8 + 24 * rows, 385, 25);
  return window;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const std::unique_ptr<QWidget> main = mainWindow();
  const std::array<std::unique_ptr<QWidget>, 5> dialogs{dialog(2), dialog(2), dialog(2), dialog(4),
                                                        dialog(3)};
  main->show();
  return QApplication::exec();
}
