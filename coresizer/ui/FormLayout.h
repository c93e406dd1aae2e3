// The layout of the transformer window as data: one row per control, in 96-dpi
// pixels, with its text, font, colours and place in the tab order.
#pragma once

#include <span>

namespace coresizer {

enum class ControlKind {
  Bevel,        // lowered box frame drawn behind the controls
  Label,        // static text
  InputField,   // edit field the user types into (Edit1..Edit10)
  ResultField,  // read-only edit field the program writes into
  Picture,      // drawing decoded from an embedded JPEG
  RadioButton,  // choice of the core shape
  Button,       // push button with a glyph to the left of its caption
};

enum class FontStyle { Regular, Bold, BoldItalic };

// Text colours of the layout; WindowText is the (fixed) window-text colour.
enum class TextColour { WindowText, Red, Green, Maroon, Blue, Navy, Teal, Fuchsia, Yellow, White };

// Field backgrounds: Base is the ordinary edit-field colour, Note the tooltip colour.
enum class FieldBackground { Base, Note, MediumGrey };

struct ControlRow {
  const char* name;
  ControlKind kind;
  int left;
  int top;
  int width;
  int height;
  const char* text;  // caption or initial field text
  int fontPixels;    // pixel height of the font
  FontStyle style;
  TextColour colour;
  FieldBackground background;
  int tabOrder;                // -1: not in the tab order
  const char* accessibleName;  // fields and pictures: the text of the label that names them
  const char* resource;        // embedded picture or button glyph
};

// Every control of Form1, the three bevels first so that they lie behind the rest.
std::span<const ControlRow> form1Layout();

inline constexpr char kForm1Caption[] = "КАЛКУЛЯТОР ДЛЯ ВЬIЧИСЛЕНИЕ ТРАНСФАРМАТОРОВ ДО 400 ВАТ";
inline constexpr int kForm1OuterWidth = 582;
inline constexpr int kForm1OuterHeight = 435;
inline constexpr int kWindowFontPixels = 11;

}  // namespace coresizer
