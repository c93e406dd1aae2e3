#include <array>

#include "coresizer/TransformerWindow.h"
#include "coresizer/layout/Windows.h"

namespace coresizer::layout {
namespace {

using namespace ::layout;
using enum ControlKind;
using enum FontStyle;
using enum Colour;
using enum Background;

constexpr int kFont = 11;  // the window's font size

constexpr ControlRow bevel(const char* name, int l, int t, int w, int h) {
  return {.name = name, .kind = Bevel, .place = {l, t, w, h}, .font = {kFont, Regular}};
}

constexpr ControlRow label(const char* name, int l, int t, int w, int h, const char* text,
                           FontStyle style = Bold, Colour colour = WindowText, int pixels = kFont) {
  return {.name = name,
          .kind = Label,
          .place = {l, t, w, h},
          .text = text,
          .font = {pixels, style},
          .colour = colour};
}

// An edit box the user types into (Edit1..Edit10).
constexpr ControlRow input(const char* name, int l, int t, int w, Colour colour, int tab,
                           const char* accessible) {
  return {.name = name,
          .kind = Edit,
          .place = {l, t, w, 21},
          .font = {kFont, Bold},
          .colour = colour,
          .tabOrder = tab,
          .accessibleName = accessible};
}

// A read-only edit box the program writes its results into.
constexpr ControlRow result(const char* name, int l, int t, int w, int h, Colour colour, int tab,
                            const char* accessible, const char* text = "", int pixels = kFont,
                            Background background = Note) {
  return {.name = name,
          .kind = Edit,
          .place = {l, t, w, h},
          .text = text,
          .font = {pixels, Bold},
          .colour = colour,
          .background = background,
          .tabOrder = tab,
          .accessibleName = accessible,
          .readOnly = true};
}

constexpr ControlRow picture(const char* name, int l, int t, const char* file,
                             const char* accessible) {
  return {.name = name,
          .kind = Image,
          .place = {l, t, 105, 105},
          .font = {kFont, Regular},
          .accessibleName = accessible,
          .picture = file};
}

constexpr ControlRow radio(const char* name, int l, int t, int w, const char* text, int tab) {
  return {.name = name,
          .kind = RadioButton,
          .place = {l, t, w, 17},
          .text = text,
          .font = {kFont, Bold},
          .colour = Yellow,
          .tabOrder = tab};
}

// A button with its glyph strip (normal and greyed glyph) left of the caption.
constexpr ControlRow button(const char* name, int l, int t, const char* text, Colour colour,
                            int tab, const char* glyph) {
  return {.name = name,
          .kind = Button,
          .place = {l, t, 121, 33},
          .text = text,
          .font = {kFont, Bold},
          .colour = colour,
          .tabOrder = tab,
          .picture = glyph};
}

constexpr auto kForm1 = std::to_array<ControlRow>({
    // Frames
    bevel("Bevel1", 8, 8, 561, 185),
    bevel("Bevel3", 8, 200, 401, 193),
    bevel("Bevel2", 416, 200, 153, 193),

    // Input area: secondary windings
    label("Label20", 16, 16, 191, 13, "Введите  необходимые  данны :"),
    label("Label21", 16, 32, 330, 13, "Вторичные обмотки - необходимые напрежения и ток :"),
    label("Label2", 16, 56, 32, 13, "U 2.1"),
    input("Edit1", 48, 56, 41, Green, 0, "U 2.1"),
    label("Label3", 96, 56, 32, 13, "U 2.2"),
    input("Edit3", 128, 56, 41, Green, 2, "U 2.2"),
    label("Label4", 176, 56, 32, 13, "U 2.3"),
    input("Edit5", 208, 56, 41, Green, 4, "U 2.3"),
    label("Label5", 256, 56, 32, 13, "U 2.4"),
    input("Edit7", 288, 56, 41, Green, 6, "U 2.4"),
    label("Label10", 336, 56, 9, 13, "В"),
    label("Label6", 16, 88, 27, 13, "I 2.1"),
    input("Edit2", 48, 88, 41, Green, 1, "I 2.1"),
    label("Label7", 96, 88, 27, 13, "I 2.2"),
    input("Edit4", 128, 88, 41, Green, 3, "I 2.2"),
    label("Label8", 176, 88, 27, 13, "I 2.3"),
    input("Edit6", 208, 88, 41, Green, 5, "I 2.3"),
    label("Label9", 256, 88, 27, 13, "I 2.4"),
    input("Edit8", 288, 88, 41, Green, 7, "I 2.4"),
    label("Label11", 336, 88, 9, 13, "A"),

    // Input area: core
    label("Label15", 16, 112, 143, 13, "Необходимая площ сечения", Regular),
    label("Label16", 16, 128, 159, 13, "магнитопровода далжна быть :", Regular),
    result("Edit11", 192, 120, 41, 24, Red, 10,
           "Необходимая площ сечения магнитопровода далжна быть :", "", 13),
    label("Label42", 240, 128, 19, 13, "кв."),
    label("Label43", 264, 128, 21, 13, "см."),
    label("Label18", 32, 160, 8, 13, "a"),
    input("Edit9", 48, 152, 33, Maroon, 8, "a"),
    label("Label39", 48, 176, 17, 13, "см"),
    label("Label12", 88, 160, 13, 13, " X"),
    label("Label19", 112, 160, 8, 13, "b"),
    input("Edit10", 128, 152, 33, Maroon, 9, "b"),
    label("Label40", 128, 176, 17, 13, "см"),
    label("Label13", 168, 152, 19, 24, " =", Bold, WindowText, 19),
    result("Edit12", 192, 152, 41, 21, Maroon, 11, "кв. см."),
    label("Label41", 184, 176, 43, 13, "кв. см."),
    result("Edit13", 240, 152, 121, 21, Red, 12, "магнитопровод"),
    label("Label14", 248, 176, 92, 13, "магнитопровод"),
    picture("Image1", 352, 16, "coresizer/core-e.jpg", "Ш - образны"),
    picture("Image2", 464, 16, "coresizer/core-ring.jpg", "О -образны"),
    label("Label1", 392, 152, 166, 13, "Выберите  магнитопровод !", Bold, Red),
    radio("RadioButton1", 360, 128, 105, "Ш - образны", 13),
    radio("RadioButton2", 472, 128, 97, "О -образны", 14),

    // Results
    label("Label22", 16, 208, 154, 13, "Результаты вычисления :"),
    label("Label23", 184, 224, 125, 13, "Мощность  Р / Тр./ :"),
    result("Edit18", 312, 216, 57, 24, White, 22, "Мощность  Р / Тр./ :", "", 13, MediumGrey),
    label("Label44", 376, 224, 29, 13, "Вата"),
    label("Label28", 48, 232, 132, 13, "Първичная  обмотка :"),
    label("Label27", 24, 256, 21, 13, "U 1"),
    result("Edit14", 48, 256, 49, 21, Fuchsia, 18, "U 1", kPrimaryVoltageText.data()),
    label("Label45", 104, 264, 10, 13, "В.", Regular),
    label("Label24", 128, 256, 16, 13, "I 1"),
    result("Edit15", 144, 256, 49, 21, Fuchsia, 19, "I 1"),
    label("Label46", 200, 264, 10, 13, "А.", Regular),
    label("Label25", 216, 256, 24, 13, "W 1"),
    result("Edit16", 240, 256, 49, 21, Fuchsia, 20, "W 1"),
    label("Label47", 296, 264, 15, 13, "бр.", Regular),
    label("Label26", 320, 256, 17, 13, "D1"),
    result("Edit17", 336, 256, 49, 21, Fuchsia, 21, "D1"),
    label("Label48", 384, 264, 19, 13, "мм.", Regular),
    label("Label29", 48, 288, 224, 13, "Вторичные  обмотки  - брой  витков :"),
    label("Label30", 16, 312, 31, 13, "W2.1"),
    result("Edit19", 48, 312, 49, 21, Blue, 23, "W2.1"),
    label("Label31", 112, 312, 31, 13, "W2.2"),
    result("Edit21", 144, 312, 49, 21, Blue, 25, "W2.2"),
    label("Label32", 208, 312, 31, 13, "W2.3"),
    result("Edit23", 240, 312, 49, 21, Blue, 27, "W2.3"),
    label("Label33", 304, 312, 31, 13, "W3.3"),
    result("Edit24", 336, 312, 49, 21, Blue, 28, "W3.3"),
    label("Label49", 392, 320, 15, 13, "бр.", Regular),
    label("Label34", 48, 336, 299, 13, "Вторичные  обмотки  -  диаметр   проволки - мм.:"),
    label("Label35", 16, 360, 28, 13, "D2.1"),
    result("Edit20", 48, 360, 49, 21, Blue, 24, "D2.1"),
    label("Label36", 112, 360, 28, 13, "D2.2"),
    result("Edit22", 144, 360, 49, 21, Blue, 26, "D2.2"),
    label("Label37", 208, 360, 28, 13, "D2.3"),
    result("Edit25", 240, 360, 49, 21, Blue, 29, "D2.3"),
    label("Label38", 304, 360, 28, 13, "D2.4"),
    result("Edit26", 336, 360, 49, 21, Blue, 30, "D2.4"),
    label("Label50", 384, 368, 19, 13, "мм.", Regular),

    // Buttons and sign-off
    button("BitBtn2", 432, 208, "ВЬIЧИСЛИТЬ !", Blue, 15, "coresizer/glyph-calculate.png"),
    button("BitBtn3", 432, 256, "СТЕРЕТЬ !", Maroon, 16, "coresizer/glyph-clear.png"),
    button("BitBtn4", 432, 352, "ВЬIХОД", Teal, 17, "coresizer/glyph-exit.png"),
    label("Label51", 448, 296, 106, 24, "73  FROM", BoldItalic, Navy, 19),
    label("Label17", 440, 320, 117, 25, " QX 0 QX !", BoldItalic, Navy, 20),
});

}  // namespace

const WindowLayout& form1() {
  static const WindowLayout window{
      .name = "Form1",
      .caption = "КАЛКУЛЯТОР ДЛЯ ВЬIЧИСЛЕНИЕ ТРАНСФАРМАТОРОВ ДО 400 ВАТ",
      .position = WindowPosition::ScreenCentre,
      .width = 582,
      .height = 435,
      .sizeIsOuter = true,
      .fontPixels = kFont,
      .colours = WindowColours::Silver,
      .activeControl = "Edit1",
      .controls = kForm1};
  return window;
}

std::span<const WindowLayout> windows() { return {&form1(), 1}; }

const ProgramIdentity& identity() {
  static constexpr std::array<const char*, 1> kWindowIcon{"coresizer/window-icon-32.png"};
  static constexpr ProgramIdentity kIdentity{.title = "Velmo",
                                             .desktopFileName = "ru.radiocalc.coresizer",
                                             .windowIcon = kWindowIcon,
                                             .quitOnLastWindowClosed = true};
  return kIdentity;
}

}  // namespace coresizer::layout
