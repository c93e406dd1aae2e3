#include <array>
#include <string_view>

#include "tankcalc/layout/Windows.h"

namespace tankcalc::layout {
namespace {

using namespace ::layout;
using enum ControlKind;
using enum Colour;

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

constexpr Font kFont12{12, FontStyle::Regular};
constexpr Font kExitFont{16, FontStyle::Bold};

constexpr const char* kInductanceHint = "Расчет индуктивности при известной частоте и емкости";
constexpr const char* kCapacitanceHint = "Расчет емкости при известной индуктивности и частоты";
constexpr const char* kFrequencyHint =
    "Расчет собственного резонанса контура по емкости и индуктивности";
constexpr const char* kTurnsHint = "Число витков катушки при известной индуктивности";
constexpr const char* kCoilHint = "Индуктивность катушки при известных намоточных данных";
constexpr const char* kExitHint = "Завершение работы с программой";

constexpr const char* kCoilGlyph = "tankcalc/glyph-inductance.png";
constexpr const char* kCapacitorGlyph = "tankcalc/glyph-capacitance.png";
constexpr const char* kSineGlyph = "tankcalc/glyph-frequency.png";
constexpr const char* kAuthorPicture = "tankcalc/author.png";

constexpr ControlRow panel(const char* name, const char* parent, Place place, const char* hint,
                           int tab) {
  return {
      .name = name, .kind = Panel, .parent = parent, .place = place, .tabOrder = tab, .hint = hint};
}

constexpr ControlRow speedButton(const char* name, Place place, const char* text, Font font,
                                 Colour colour, const char* hint, const char* glyph = "") {
  return {.name = name,
          .kind = SpeedButton,
          .parent = "Panel1",
          .place = place,
          .text = text,
          .font = font,
          .colour = colour,
          .hint = hint,
          .picture = glyph};
}

// One of the calculation buttons in Panel1's left column.
constexpr ControlRow calcButton(const char* name, int top, const char* text, Colour colour,
                                const char* hint, const char* glyph = "") {
  return speedButton(name, {9, top, 129, 30}, text, kFont12, colour, hint, glyph);
}

constexpr ControlRow memo(const char* name, Place place, const char* text, int tab) {
  return {.name = name,
          .kind = Memo,
          .place = place,
          .text = text,
          .font = kFont12,
          .colour = Black,
          .background = Background::Window,
          .tabOrder = tab};
}

constexpr ControlRow image(const char* name, const char* parent, Place place, const char* hint,
                           const char* picture) {
  return {.name = name,
          .kind = Image,
          .parent = parent,
          .place = place,
          .hint = hint,
          .picture = picture};
}

// In declaration order, as the window creates them.
constexpr auto kForm1 = std::to_array<ControlRow>({
    panel("Panel1", "", {9, 9, 352, 228}, "Выберите вид вычисления", 0),
    calcButton("SpeedButton1", 9, "Индуктивность", Blue, kInductanceHint, kCoilGlyph),
    calcButton("SpeedButton2", 45, "     Емкость       ", Blue, kCapacitanceHint, kCapacitorGlyph),
    calcButton("SpeedButton3", 81, "     Частота       ", Blue, kFrequencyHint, kSineGlyph),
    calcButton("SpeedButton4", 117, "Число витков", Green, kTurnsHint),
    speedButton("SpeedButton10", {9, 189, 328, 30}, "Выход", kExitFont, Maroon, kExitHint),
    memo("Memo1", {9, 243, 352, 62}, kMemoText.data(), 1),
    calcButton("SpeedButton5", 153, "Индуктивность", Green, kCoilHint),
    panel("Panel2", "Panel1", {144, 33, 193, 128}, "", -1),
    image("Image1", "Panel2", {0, 0, 188, 126}, "А это, собственно, я...", kAuthorPicture),
});

}  // namespace

const WindowLayout& mainWindow() {
  static const WindowLayout form1{.name = "Form1",
                                  .caption = "/K.Zarvoth/ Расчет контуров",
                                  .width = 370,
                                  .height = 313,
                                  .fixedSize = true,
                                  .fontPixels = 12,
                                  .colours = WindowColours::Light,
                                  .controls = kForm1};
  return form1;
}

}  // namespace tankcalc::layout
