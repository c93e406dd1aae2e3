#include "DialogLayout.h"

#include <array>
#include <stdexcept>
#include <string>

namespace tankcalc::ui {
namespace {

constexpr int kClientWidth = 401;

constexpr std::array kForm2Rows{
    DialogRow{"Label1", "Введите сюда значение частоты :", 203, "Edit1", "Label2", "килогерц", 65,
              false},
    DialogRow{"Label3", "Введите сюда значение емкости :", 205, "Edit2", "Label4", "пикофарад", 66,
              false},
};

constexpr std::array kForm3Rows{
    DialogRow{"Label1", "Введите значение частоты :", 185, "Edit1", "Label2", "килогерц", 65,
              false},
    DialogRow{"Label3", "Введете значение индуктивности :", 209, "Edit2", "Label4", "микрогенри",
              72, false},
};

constexpr std::array kForm4Rows{
    DialogRow{"Label1", "Введите значение емкости :", 171, "Edit1", "Label3", "нанофарад", 66,
              false},
    DialogRow{"Label2", "Введите значение индуктивности :", 209, "Edit2", "Label4", "микрогенри",
              72, false},
};

constexpr std::array kForm5Rows{
    DialogRow{"Label1", "Введите значение индуктивности :", 209, "Edit1", "Label4", "микрогенри",
              72, true},
    DialogRow{"Label2", "Введите диаметр намотки :", 166, "Edit2", "Label5", "мм", 19, true},
    DialogRow{"Label3", "Введите диаметр провода :", 165, "Edit3", "Label6", "мм", 19, true},
    DialogRow{"Label7", "Предполагаемый шаг намотки :", 192, "Edit4", "Label8", "мм", 19, false},
};

constexpr std::array kForm6Rows{
    DialogRow{"Label1", "Введите длину намотки :", 150, "Edit1", "Label4", "мм", 19, false},
    DialogRow{"Label2", "Введите диаметр катушки :", 165, "Edit2", "Label5", "мм", 19, false},
    DialogRow{"Label3", "Введите число витков катушки :", 194, "Edit3", "Label6", "витков", 42,
              false},
};

const std::array kLayouts{
    DialogLayout{2, "Расчет индуктивности", 7, 323, kClientWidth, 91, kForm2Rows, false},
    DialogLayout{3, "Расчет емкости", 230, 176, kClientWidth, 91, kForm3Rows, true},
    DialogLayout{4, "Расчет частоты резонанса контура", 10, 307, kClientWidth, 90, kForm4Rows,
                 true},
    DialogLayout{5, "Расчет числа витков однослойной катушки", 226, 13, kClientWidth, 135,
                 kForm5Rows, true},
    DialogLayout{6, "Расчет индуктивности однослойной катушки", 191, 102, kClientWidth, 110,
                 kForm6Rows, true},
};

}  // namespace

const DialogLayout& dialogLayout(int form) {
  for (const DialogLayout& layout : kLayouts) {
    if (layout.form == form) return layout;
  }
  throw std::out_of_range("no dialog Form" + std::to_string(form));
}

}  // namespace tankcalc::ui
