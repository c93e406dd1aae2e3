#include "MainWindowLayout.h"

#include <array>
#include <string_view>

namespace tankcalc::ui {
namespace {

// The four lines of Memo1. The last is ninety blanks, then the signature.
constexpr std::string_view kMemoHead =
    "     Эта короткая программа предназначена для облегчения жизни\n"
    "радиолюбителям-конструкторам и не только. Она предоставляет\n"
    "ряд подпрограмм для расчета параметров контуров.\n";
constexpr std::size_t kSignatureIndent = 90;
constexpr std::string_view kSignature = "/K.Zarvoth/";

constexpr auto kMemoText = [] {
  std::array<char, kMemoHead.size() + kSignatureIndent + kSignature.size() + 1> text{};
  std::size_t at = 0;
  for (char c : kMemoHead) text[at++] = c;
  for (std::size_t i = 0; i < kSignatureIndent; ++i) text[at++] = ' ';
  for (char c : kSignature) text[at++] = c;
  text[at] = '\0';
  return text;
}();

constexpr ControlFont kBlue{12, false, TextColour::Blue};
constexpr ControlFont kGreen{12, false, TextColour::Green};
constexpr ControlFont kExit{16, true, TextColour::Maroon};
constexpr ControlFont kMemoFont{12, false, TextColour::Black};

constexpr const char* kInductanceGlyph = ":/tankcalc/glyph-inductance.png";
constexpr const char* kCapacitanceGlyph = ":/tankcalc/glyph-capacitance.png";
constexpr const char* kFrequencyGlyph = ":/tankcalc/glyph-frequency.png";
constexpr const char* kAuthorPicture = ":/tankcalc/author.png";

using K = ControlKind;

const std::array kLayout{
    ControlLayout{"Panel1",
                  K::Panel,
                  nullptr,
                  9,
                  9,
                  352,
                  228,
                  nullptr,
                  {},
                  "Выберите вид вычисления",
                  0,
                  nullptr},
    ControlLayout{"SpeedButton1", K::SpeedButton, "Panel1", 9, 9, 129, 30, "Индуктивность", kBlue,
                  "Расчет индуктивности при известной частоте и емкости", -1, kInductanceGlyph},
    ControlLayout{"SpeedButton2", K::SpeedButton, "Panel1", 9, 45, 129, 30, "     Емкость       ",
                  kBlue, "Расчет емкости при известной индуктивности и частоты", -1,
                  kCapacitanceGlyph},
    ControlLayout{"SpeedButton3", K::SpeedButton, "Panel1", 9, 81, 129, 30, "     Частота       ",
                  kBlue, "Расчет собственного резонанса контура по емкости и индуктивности", -1,
                  kFrequencyGlyph},
    ControlLayout{"SpeedButton4", K::SpeedButton, "Panel1", 9, 117, 129, 30, "Число витков", kGreen,
                  "Число витков катушки при известной индуктивности", -1, nullptr},
    ControlLayout{"SpeedButton10", K::SpeedButton, "Panel1", 9, 189, 328, 30, "Выход", kExit,
                  "Завершение работы с программой", -1, nullptr},
    ControlLayout{"Memo1", K::Memo, nullptr, 9, 243, 352, 62, kMemoText.data(), kMemoFont, nullptr,
                  1, nullptr},
    ControlLayout{"SpeedButton5", K::SpeedButton, "Panel1", 9, 153, 129, 30, "Индуктивность",
                  kGreen, "Индуктивность катушки при известных намоточных данных", -1, nullptr},
    ControlLayout{
        "Panel2", K::Panel, "Panel1", 144, 33, 193, 128, nullptr, {}, nullptr, -1, nullptr},
    ControlLayout{"Image1",
                  K::Image,
                  "Panel2",
                  0,
                  0,
                  188,
                  126,
                  nullptr,
                  {},
                  "А это, собственно, я...",
                  -1,
                  kAuthorPicture},
};

}  // namespace

std::span<const ControlLayout> mainWindowLayout() { return kLayout; }

}  // namespace tankcalc::ui
