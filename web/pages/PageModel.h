// A page of the web edition as plain data: its windows and, in each, its
// controls with the places, sizes, texts, fonts and colours of their layout
// tables, in CSS pixels (the layouts were designed at 96 dpi, as CSS pixels are).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "layout/Colours.h"
#include "layout/ControlRow.h"
#include "texts/Texts.h"

namespace web {

// The frame the page draws around a window's client area (page.css): a border on
// every side and a title bar above.
inline constexpr int kFrameBorder = 4;
inline constexpr int kTitleBarHeight = 19;
inline constexpr int kFrameWidth = 2 * kFrameBorder;
inline constexpr int kFrameHeight = 2 * kFrameBorder + kTitleBarHeight;
// The page's margin around the desk (page.css).
inline constexpr int kPagePadding = 8;

// Screens narrower than this, in CSS pixels, are phones; there every text is at
// least kPhoneText pixels high, and a field's text kPhoneFieldText (the size
// below which phones zoom in on a field that takes the focus).
inline constexpr int kPhoneWidth = 600;
inline constexpr int kPhoneText = 14;
inline constexpr int kPhoneFieldText = 16;

// The most characters a field holds, as a desktop edit box holds by default.
inline constexpr int kFieldMaxLength = 32767;

// A control's kind and the colours are the layout tables' own.
using layout::ControlKind;
using layout::Rgb;

struct PageControl {
  std::string id;  // DOM id: the control's name, with its window's name where a page has several
  ControlKind kind;
  bool readOnly = false;  // fields the program writes into and the user does not
  std::string parentId;   // empty: the window's client area
  int left, top, width, height;
  std::string text;    // caption, initial field text, memo lines ("\n" between lines)
  int fontPixels = 0;  // 0: the window's font size
  bool bold = false;
  bool italic = false;
  std::optional<Rgb> colour;                // none: the window-text colour
  std::optional<Rgb> background;            // none: the kind's own
  std::string hint;                         // tooltip
  int tabOrder = -1;                        // position in the window's focus chain, -1 for none
  std::string picture;                      // file of the site, for images and button glyphs
  std::string picture2x;                    // the same at twice the density, if there is one
  int pictureWidth = 0, pictureHeight = 0;  // the picture's own size
  int glyphWidth = 0, glyphHeight = 0;      // the part of the picture a button shows
  std::string accessibleName;               // fields: the text of the prompt that names them
  bool numeric = false;      // fields that take numbers: the decimal keypad on phones
  bool autoSelect = false;   // fields: focus with their window selects the whole text too
  bool keyFiltered = false;  // fields: typed characters pass the program's key filter
  bool selected = false;     // radio buttons: the one selected at start
  std::string action;        // what the page script does on a click (data-action)
  std::string accessKey;     // the access key that clicks it, for controls that take no focus
};

struct PageWindow {
  std::string id;  // Form1 ...
  std::string caption;
  int left = 0, top = 0;  // on the page's desk; ignored for a centred window
  int clientWidth = 0, clientHeight = 0;
  int fontPixels = 11;
  std::optional<Rgb> background;
  bool visibleAtStart = true;
  bool main = false;  // closing it ends the program
  bool centred = false;
  std::string activeControl;          // the control that has the focus when the window opens
  std::vector<PageControl> controls;  // in the order they are drawn, back to front
};

// Where a language's pages stand in the site: Russian, the designed language, at the
// top ("tankcalc.html"), every other language in a folder named by its code
// ("en/tankcalc.html"), so that each page of each language has an address of its own.
inline std::string languageFolder(texts::Language language) {
  if (language == texts::Language::Russian) return {};
  return std::string(texts::languageCode(language)) + "/";
}

// The way back from a language's folder to the site's top, where the files that
// every language shares are (style sheets, scripts, pictures, fonts).
inline std::string siteRoot(texts::Language language) {
  return languageFolder(language).empty() ? std::string() : std::string("../");
}

struct Page {
  std::string name;  // file stem: tankcalc -> tankcalc.html, tankcalc.css, tankcalc.js
  texts::Language language = texts::Language::Russian;  // of every text of the page
  std::string appTitle;     // the application title: the page title and the boxes' caption
  std::string description;  // what the page is, for search engines and link previews
  std::string icon;         // site file of the page icon
  std::string icon2x;       // the icon at twice the size
  std::string appIcons;     // site folder of the installed app's icons, with its slash
  std::string calcModule;   // the WebAssembly module's script
  std::vector<PageWindow> windows;
};

}  // namespace web
