// One control of a window layout as designed at 96 dpi: what it is, where it lies
// and what it shows. The windows keep their layouts as tables of these.
#pragma once

namespace tankcalc::ui {

enum class ControlKind { Panel, SpeedButton, Image, Memo, Label, Edit, Button };

enum class TextColour { WindowText, Black, Blue, Green, Maroon };

struct ControlFont {
  int pixelSize = 0;  // 0: the window's own font size
  bool bold = false;
  TextColour colour = TextColour::WindowText;
};

struct ControlLayout {
  const char* name;
  ControlKind kind;
  const char* parent;  // nullptr: the window itself
  int left, top, width, height;
  const char* text;     // caption, initial text or memo lines ("\n" between lines)
  ControlFont font;     // defaults to the parent's font
  const char* hint;     // tooltip, nullptr for none
  int tabOrder;         // position among the parent's focusable controls, -1 for none
  const char* picture;  // resource path of the glyph or picture, nullptr for none
};

}  // namespace tankcalc::ui
