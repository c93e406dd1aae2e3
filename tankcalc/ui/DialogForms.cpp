#include "DialogForms.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tankcalc::ui {

TForm2::TForm2(MessageBoxes& boxes)
    : CalcDialog(dialogLayout(2), boxes),
      Label1(control<QLabel>("Label1")),
      Edit1(control<QLineEdit>("Edit1")),
      Label2(control<QLabel>("Label2")),
      Label3(control<QLabel>("Label3")),
      Edit2(control<QLineEdit>("Edit2")),
      Label4(control<QLabel>("Label4")),
      Button1(control<QPushButton>("Button1")) {}

TForm3::TForm3(MessageBoxes& boxes)
    : CalcDialog(dialogLayout(3), boxes),
      Button1(control<QPushButton>("Button1")),
      Label1(control<QLabel>("Label1")),
      Edit1(control<QLineEdit>("Edit1")),
      Label2(control<QLabel>("Label2")),
      Label3(control<QLabel>("Label3")),
      Edit2(control<QLineEdit>("Edit2")),
      Label4(control<QLabel>("Label4")) {}

TForm4::TForm4(MessageBoxes& boxes)
    : CalcDialog(dialogLayout(4), boxes),
      Button1(control<QPushButton>("Button1")),
      Label1(control<QLabel>("Label1")),
      Label2(control<QLabel>("Label2")),
      Edit1(control<QLineEdit>("Edit1")),
      Edit2(control<QLineEdit>("Edit2")),
      Label3(control<QLabel>("Label3")),
      Label4(control<QLabel>("Label4")) {}

TForm5::TForm5(MessageBoxes& boxes)
    : CalcDialog(dialogLayout(5), boxes),
      Button1(control<QPushButton>("Button1")),
      Label1(control<QLabel>("Label1")),
      Label2(control<QLabel>("Label2")),
      Label3(control<QLabel>("Label3")),
      Edit1(control<QLineEdit>("Edit1")),
      Edit2(control<QLineEdit>("Edit2")),
      Edit3(control<QLineEdit>("Edit3")),
      Label4(control<QLabel>("Label4")),
      Label5(control<QLabel>("Label5")),
      Label6(control<QLabel>("Label6")),
      Label7(control<QLabel>("Label7")),
      Edit4(control<QLineEdit>("Edit4")),
      Label8(control<QLabel>("Label8")) {}

TForm6::TForm6(MessageBoxes& boxes)
    : CalcDialog(dialogLayout(6), boxes),
      Button1(control<QPushButton>("Button1")),
      Label1(control<QLabel>("Label1")),
      Label2(control<QLabel>("Label2")),
      Label3(control<QLabel>("Label3")),
      Edit1(control<QLineEdit>("Edit1")),
      Edit2(control<QLineEdit>("Edit2")),
      Edit3(control<QLineEdit>("Edit3")),
      Label4(control<QLabel>("Label4")),
      Label5(control<QLabel>("Label5")),
      Label6(control<QLabel>("Label6")) {}

}  // namespace tankcalc::ui
