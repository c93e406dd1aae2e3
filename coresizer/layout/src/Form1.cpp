#include <array>
#include <utility>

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

// Form1's controls with their texts in one language.
constexpr auto form1Controls(texts::Language language) {
  using enum texts::TextId;
  const auto t = [language](texts::TextId id) { return texts::text(id, language).data(); };
  return std::to_array<ControlRow>({
      // Frames
      bevel("Bevel1", 8, 8, 561, 185),
      bevel("Bevel3", 8, 200, 401, 193),
      bevel("Bevel2", 416, 200, 153, 193),

      // Input area: secondary windings
      label("Label20", 16, 16, 191, 13, t(coresizer_form1_label20)),
      label("Label21", 16, 32, 330, 13, t(coresizer_form1_label21)),
      label("Label2", 16, 56, 32, 13, t(coresizer_form1_label2)),
      input("Edit1", 48, 56, 41, Green, 0, t(coresizer_form1_label2)),
      label("Label3", 96, 56, 32, 13, t(coresizer_form1_label3)),
      input("Edit3", 128, 56, 41, Green, 2, t(coresizer_form1_label3)),
      label("Label4", 176, 56, 32, 13, t(coresizer_form1_label4)),
      input("Edit5", 208, 56, 41, Green, 4, t(coresizer_form1_label4)),
      label("Label5", 256, 56, 32, 13, t(coresizer_form1_label5)),
      input("Edit7", 288, 56, 41, Green, 6, t(coresizer_form1_label5)),
      label("Label10", 336, 56, 9, 13, t(coresizer_form1_label10)),
      label("Label6", 16, 88, 27, 13, t(coresizer_form1_label6)),
      input("Edit2", 48, 88, 41, Green, 1, t(coresizer_form1_label6)),
      label("Label7", 96, 88, 27, 13, t(coresizer_form1_label7)),
      input("Edit4", 128, 88, 41, Green, 3, t(coresizer_form1_label7)),
      label("Label8", 176, 88, 27, 13, t(coresizer_form1_label8)),
      input("Edit6", 208, 88, 41, Green, 5, t(coresizer_form1_label8)),
      label("Label9", 256, 88, 27, 13, t(coresizer_form1_label9)),
      input("Edit8", 288, 88, 41, Green, 7, t(coresizer_form1_label9)),
      label("Label11", 336, 88, 9, 13, t(coresizer_form1_label11)),

      // Input area: core
      label("Label15", 16, 112, 143, 13, t(coresizer_form1_label15), Regular),
      label("Label16", 16, 128, 159, 13, t(coresizer_form1_label16), Regular),
      result("Edit11", 192, 120, 41, 24, Red, 10, t(coresizer_form1_edit11_name), "", 13),
      label("Label42", 240, 128, 19, 13, t(coresizer_form1_label42)),
      label("Label43", 264, 128, 21, 13, t(coresizer_form1_label43)),
      label("Label18", 32, 160, 8, 13, t(coresizer_form1_label18)),
      input("Edit9", 48, 152, 33, Maroon, 8, t(coresizer_form1_label18)),
      label("Label39", 48, 176, 17, 13, t(coresizer_form1_label39)),
      label("Label12", 88, 160, 13, 13, t(coresizer_form1_label12)),
      label("Label19", 112, 160, 8, 13, t(coresizer_form1_label19)),
      input("Edit10", 128, 152, 33, Maroon, 9, t(coresizer_form1_label19)),
      label("Label40", 128, 176, 17, 13, t(coresizer_form1_label40)),
      label("Label13", 168, 152, 19, 24, t(coresizer_form1_label13), Bold, WindowText, 19),
      result("Edit12", 192, 152, 41, 21, Maroon, 11, t(coresizer_form1_edit12_name)),
      label("Label41", 184, 176, 43, 13, t(coresizer_form1_label41)),
      result("Edit13", 240, 152, 121, 21, Red, 12, t(coresizer_form1_edit13_name)),
      label("Label14", 248, 176, 92, 13, t(coresizer_form1_label14)),
      picture("Image1", 352, 16, "coresizer/core-e.jpg", t(coresizer_form1_image1_name)),
      picture("Image2", 464, 16, "coresizer/core-ring.jpg", t(coresizer_form1_image2_name)),
      label("Label1", 392, 152, 166, 13, t(coresizer_form1_label1), Bold, Red),
      radio("RadioButton1", 360, 128, 105, t(coresizer_form1_radioButton1), 13),
      radio("RadioButton2", 472, 128, 97, t(coresizer_form1_radioButton2), 14),

      // Results
      label("Label22", 16, 208, 154, 13, t(coresizer_form1_label22)),
      label("Label23", 184, 224, 125, 13, t(coresizer_form1_label23)),
      result("Edit18", 312, 216, 57, 24, White, 22, t(coresizer_form1_label23), "", 13, MediumGrey),
      label("Label44", 376, 224, 29, 13, t(coresizer_form1_label44)),
      label("Label28", 48, 232, 132, 13, t(coresizer_form1_label28)),
      label("Label27", 24, 256, 21, 13, t(coresizer_form1_label27)),
      result("Edit14", 48, 256, 49, 21, Fuchsia, 18, t(coresizer_form1_label27),
             kPrimaryVoltageText.data()),
      label("Label45", 104, 264, 10, 13, t(coresizer_form1_label45), Regular),
      label("Label24", 128, 256, 16, 13, t(coresizer_form1_label24)),
      result("Edit15", 144, 256, 49, 21, Fuchsia, 19, t(coresizer_form1_label24)),
      label("Label46", 200, 264, 10, 13, t(coresizer_form1_label46), Regular),
      label("Label25", 216, 256, 24, 13, t(coresizer_form1_label25)),
      result("Edit16", 240, 256, 49, 21, Fuchsia, 20, t(coresizer_form1_label25)),
      label("Label47", 296, 264, 15, 13, t(coresizer_form1_label47), Regular),
      label("Label26", 320, 256, 17, 13, t(coresizer_form1_label26)),
      result("Edit17", 336, 256, 49, 21, Fuchsia, 21, t(coresizer_form1_label26)),
      label("Label48", 384, 264, 19, 13, t(coresizer_form1_label48), Regular),
      label("Label29", 48, 288, 224, 13, t(coresizer_form1_label29)),
      label("Label30", 16, 312, 31, 13, t(coresizer_form1_label30)),
      result("Edit19", 48, 312, 49, 21, Blue, 23, t(coresizer_form1_label30)),
      label("Label31", 112, 312, 31, 13, t(coresizer_form1_label31)),
      result("Edit21", 144, 312, 49, 21, Blue, 25, t(coresizer_form1_label31)),
      label("Label32", 208, 312, 31, 13, t(coresizer_form1_label32)),
      result("Edit23", 240, 312, 49, 21, Blue, 27, t(coresizer_form1_label32)),
      label("Label33", 304, 312, 31, 13, t(coresizer_form1_label33)),
      result("Edit24", 336, 312, 49, 21, Blue, 28, t(coresizer_form1_label33)),
      label("Label49", 392, 320, 15, 13, t(coresizer_form1_label49), Regular),
      label("Label34", 48, 336, 299, 13, t(coresizer_form1_label34)),
      label("Label35", 16, 360, 28, 13, t(coresizer_form1_label35)),
      result("Edit20", 48, 360, 49, 21, Blue, 24, t(coresizer_form1_label35)),
      label("Label36", 112, 360, 28, 13, t(coresizer_form1_label36)),
      result("Edit22", 144, 360, 49, 21, Blue, 26, t(coresizer_form1_label36)),
      label("Label37", 208, 360, 28, 13, t(coresizer_form1_label37)),
      result("Edit25", 240, 360, 49, 21, Blue, 29, t(coresizer_form1_label37)),
      label("Label38", 304, 360, 28, 13, t(coresizer_form1_label38)),
      result("Edit26", 336, 360, 49, 21, Blue, 30, t(coresizer_form1_label38)),
      label("Label50", 384, 368, 19, 13, t(coresizer_form1_label50), Regular),

      // Buttons and sign-off
      button("BitBtn2", 432, 208, t(coresizer_form1_bitBtn2), Blue, 15,
             "coresizer/glyph-calculate.png"),
      button("BitBtn3", 432, 256, t(coresizer_form1_bitBtn3), Maroon, 16,
             "coresizer/glyph-clear.png"),
      button("BitBtn4", 432, 352, t(coresizer_form1_bitBtn4), Teal, 17, "coresizer/glyph-exit.png"),
      label("Label51", 448, 296, 106, 24, t(coresizer_form1_label51), BoldItalic, Navy, 19),
      label("Label17", 440, 320, 117, 25, t(coresizer_form1_label17), BoldItalic, Navy, 20),
  });
}

// The table in every language, made at compile time: the same places, the language's texts.
template <std::size_t... language>
constexpr auto inEveryLanguage(std::index_sequence<language...>) {
  return std::array{form1Controls(texts::kLanguages[language])...};
}
constexpr auto kForm1 = inEveryLanguage(std::make_index_sequence<texts::kLanguages.size()>());

constexpr WindowLayout form1Window(texts::Language language) {
  return {.name = "Form1",
          .caption = texts::text(texts::TextId::coresizer_form1_caption, language).data(),
          .position = WindowPosition::ScreenCentre,
          .width = 582,
          .height = 435,
          .sizeIsOuter = true,
          .fontPixels = kFont,
          .colours = WindowColours::Silver,
          .activeControl = "Edit1",
          .controls = kForm1.at(static_cast<std::size_t>(language))};
}

template <std::size_t... language>
constexpr auto windowsInEveryLanguage(std::index_sequence<language...>) {
  return std::array{form1Window(texts::kLanguages[language])...};
}
constexpr auto kWindows =
    windowsInEveryLanguage(std::make_index_sequence<texts::kLanguages.size()>());

constexpr std::array<const char*, 1> kWindowIcon{"coresizer/window-icon-32.png"};

constexpr ProgramIdentity identityIn(texts::Language language) {
  return {.title = texts::text(texts::TextId::coresizer_title, language).data(),
          .desktopFileName = "ru.radiocalc.coresizer",
          .windowIcon = kWindowIcon,
          .quitOnLastWindowClosed = true};
}

template <std::size_t... language>
constexpr auto identitiesInEveryLanguage(std::index_sequence<language...>) {
  return std::array{identityIn(texts::kLanguages[language])...};
}
constexpr auto kIdentities =
    identitiesInEveryLanguage(std::make_index_sequence<texts::kLanguages.size()>());

}  // namespace

const WindowLayout& form1(texts::Language language) {
  return kWindows.at(static_cast<std::size_t>(language));
}

std::span<const WindowLayout> windows(texts::Language language) { return {&form1(language), 1}; }

const ProgramIdentity& identity(texts::Language language) {
  return kIdentities.at(static_cast<std::size_t>(language));
}

}  // namespace coresizer::layout
