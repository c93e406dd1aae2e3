#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "tankcalc/layout/Windows.h"

namespace tankcalc::layout {
namespace {

using namespace ::layout;
using enum ControlKind;
using enum Colour;

// The four lines of Memo1: the catalogue's three, then ninety blanks and the signature.
constexpr std::size_t kSignatureIndent = 90;
constexpr std::string_view kSignature = "/K.Zarvoth/";

std::string memoText(texts::Language language) {
  std::string text(texts::text(texts::TextId::tankcalc_form1_memo1, language));
  text.append(kSignatureIndent, ' ');
  text.append(kSignature);
  return text;
}

constexpr Font kFont12{12, FontStyle::Regular};
constexpr Font kExitFont{16, FontStyle::Bold};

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

// The main window's texts in one language.
struct MainWindowTexts {
  explicit MainWindowTexts(texts::Language language)
      : language(language), memo(memoText(language)) {}
  const char* operator()(texts::TextId id) const { return texts::text(id, language).data(); }
  texts::Language language;
  std::string memo;
};

// In declaration order, as the window creates them.
std::array<ControlRow, 10> form1Controls(const MainWindowTexts& t) {
  using enum texts::TextId;
  return {{
      panel("Panel1", "", {9, 9, 352, 228}, t(tankcalc_form1_panel1_hint), 0),
      calcButton("SpeedButton1", 9, t(tankcalc_form1_speedButton1), Blue,
                 t(tankcalc_form1_speedButton1_hint), kCoilGlyph),
      calcButton("SpeedButton2", 45, t(tankcalc_form1_speedButton2), Blue,
                 t(tankcalc_form1_speedButton2_hint), kCapacitorGlyph),
      calcButton("SpeedButton3", 81, t(tankcalc_form1_speedButton3), Blue,
                 t(tankcalc_form1_speedButton3_hint), kSineGlyph),
      calcButton("SpeedButton4", 117, t(tankcalc_form1_speedButton4), Green,
                 t(tankcalc_form1_speedButton4_hint)),
      speedButton("SpeedButton10", {9, 189, 328, 30}, t(tankcalc_form1_speedButton10), kExitFont,
                  Maroon, t(tankcalc_form1_speedButton10_hint)),
      memo("Memo1", {9, 243, 352, 62}, t.memo.c_str(), 1),
      calcButton("SpeedButton5", 153, t(tankcalc_form1_speedButton5), Green,
                 t(tankcalc_form1_speedButton5_hint)),
      panel("Panel2", "Panel1", {144, 33, 193, 128}, "", -1),
      image("Image1", "Panel2", {0, 0, 188, 126}, t(tankcalc_form1_image1_hint), kAuthorPicture),
  }};
}

// Form1 in one language, made when first asked for and kept for the program's lifetime.
struct MainWindowTable {
  explicit MainWindowTable(texts::Language language)
      : texts(language),
        controls(form1Controls(texts)),
        window{.name = "Form1",
               .caption = texts(texts::TextId::tankcalc_form1_caption),
               .width = 370,
               .height = 313,
               .fixedSize = true,
               .fontPixels = 12,
               .colours = WindowColours::Light,
               .controls = controls} {}
  MainWindowTexts texts;
  std::array<ControlRow, 10> controls;
  WindowLayout window;
};

}  // namespace

const WindowLayout& mainWindow(texts::Language language) {
  static std::array<std::unique_ptr<const MainWindowTable>, texts::kLanguages.size()> made;
  auto& table = made.at(static_cast<std::size_t>(language));
  if (!table) table = std::make_unique<const MainWindowTable>(language);
  return table->window;
}

}  // namespace tankcalc::layout
