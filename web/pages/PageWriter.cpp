#include "PageWriter.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <utility>

#include "AppManifest.h"
#include "Contrast.h"
#include "FingerLayout.h"
#include "HtmlText.h"
#include "LayoutMedia.h"
#include "PhoneLayout.h"
#include "texts/Texts.h"

namespace web {
namespace {

// Only the folder's own files, and WebAssembly compiled from them.
constexpr std::string_view kContentSecurityPolicy =
    "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; "
    "img-src 'self'; font-src 'self'; connect-src 'self'; manifest-src 'self'; "
    "worker-src 'self'; base-uri 'none'; form-action 'none'";

// The page as wide as the screen; drawn under a notch or rounded corners too,
// which the phone layout keeps clear of (env(safe-area-inset-*)); the on-screen
// keyboard covers the page rather than making it shorter, so that opening it
// changes neither the layout nor the media conditions.
constexpr std::string_view kViewport =
    "width=device-width, initial-scale=1, viewport-fit=cover, interactive-widget=resizes-visual";

std::string px(int value) { return std::to_string(value) + "px"; }

std::string pageText(const Page& page, texts::TextId id) {
  return std::string(texts::text(id, page.language));
}

std::string cssColour(const Rgb& rgb) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
  return buffer;
}

// The element that carries the control's place: the control itself, or the box
// around a radio button and its caption.
std::string placedId(const PageControl& control) {
  return control.kind == ControlKind::RadioButton ? control.id + "-box" : control.id;
}

// The designed place and size: only in the desktop layout. The HTML lists the
// controls in reading order; the stacking order keeps the designed drawing
// order (back to front), so that overlapping edges are drawn as designed.
std::string placeCss(const PageControl& control, std::size_t drawOrder) {
  return "#" + placedId(control) + "{left:" + px(control.left) + ";top:" + px(control.top) +
         ";width:" + px(control.width) + ";height:" + px(control.height) +
         ";z-index:" + std::to_string(drawOrder) + "}\n";
}

// Font and colours, in both layouts.
std::string lookCss(const PageControl& control) {
  std::string css;
  if (control.fontPixels > 0) css += ";font-size:" + px(control.fontPixels);
  if (control.bold) css += ";font-weight:bold";
  if (control.italic) css += ";font-style:italic";
  if (control.colour) css += ";color:" + cssColour(*control.colour);
  if (control.background) css += ";background-color:" + cssColour(*control.background);
  if (!css.empty()) css = "#" + placedId(control) + "{" + css.substr(1) + "}\n";
  if (control.glyphWidth > 0) {
    css += "#" + control.id + " .glyph{width:" + px(control.glyphWidth) +
           ";height:" + px(control.glyphHeight) + "}\n";
  }
  return css;
}

// The grounds page.css gives the controls that have none of their own, and the text
// colour of a control that has none.
constexpr Rgb kClientGround{0xef, 0xef, 0xef};
constexpr Rgb kFieldGround{0xff, 0xff, 0xff};
constexpr Rgb kButtonGround{0xe1, 0xe1, 0xe1};
constexpr Rgb kWindowText{0, 0, 0};

// What a control's text stands on: its own ground, else its kind's, else what is
// behind it (its panel, its window).
Rgb groundOf(const PageControl& control, const PageWindow& window) {
  if (control.background) return *control.background;
  switch (control.kind) {
    case ControlKind::Edit: return kFieldGround;
    case ControlKind::Button:
    case ControlKind::SpeedButton: return kButtonGround;
    default: break;
  }
  for (const PageControl& parent : window.controls) {
    if (parent.id == control.parentId) return groundOf(parent, window);
  }
  return window.background.value_or(kClientGround);
}

bool showsText(ControlKind kind) {
  return kind != ControlKind::Panel && kind != ControlKind::Bevel && kind != ControlKind::Image;
}

// For people who ask for more contrast: a designed text colour that falls short of
// the readable contrast gives way to a darker shade of its hue, so that the window
// keeps its look; white or grey text on a darker ground darkens the ground instead.
std::string moreContrastCss(const PageWindow& window) {
  std::string css;
  for (const PageControl& control : window.controls) {
    if (!showsText(control.kind) || (!control.colour && !control.background)) continue;
    const Rgb text = control.colour.value_or(kWindowText);
    const Rgb ground = groundOf(control, window);
    if (contrast(text, ground) >= kReadableContrast) continue;
    const bool grey = text.red == text.green && text.green == text.blue;
    const bool lightText = grey && luminance(text) > luminance(ground);
    css +=
        "#" + placedId(control) +
        (lightText ? "{background-color:" + cssColour(darkerShade(ground, text, kReadableContrast))
                   : "{color:" + cssColour(darkerShade(text, ground, kReadableContrast))) +
        "}\n";
  }
  return css;
}

bool isField(const PageControl& control) {
  return control.kind == ControlKind::Edit;  // read-only result fields too
}

// On a phone: texts no smaller than kPhoneText (fields kPhoneFieldText, which no
// phone zooms into), fields as wide as their designed width in that font.
std::string phoneCss(const PageControl& control, int windowFont) {
  const int designed = control.fontPixels > 0 ? control.fontPixels : windowFont;
  const int floor = isField(control) ? kPhoneFieldText : kPhoneText;
  std::string css;
  if (designed < floor) css += ";font-size:" + px(floor);
  if (isField(control)) {
    css +=
        ";flex-basis:" + px((control.width * std::max(designed, floor) + designed - 1) / designed);
  }
  return css.empty() ? "" : "#" + placedId(control) + "{" + css.substr(1) + "}\n";
}

// A memo's lines as paragraphs: a line that begins with a blank begins one, the
// others go on with it. On the desktop every line stands as designed; on a phone
// a paragraph's lines flow as one text (phone.css), so that no designed line
// break wraps again in a narrower memo, and a paragraph set far to the right (a
// signature) stands at the right end. The text, newlines included, is unchanged.
std::string memoText(std::string_view text) {
  constexpr std::size_t kFarRight = 20;  // blanks before a line set at the right end
  std::string html;
  bool open = false;
  while (true) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    const std::size_t indent = std::min(line.find_first_not_of(' '), line.size());
    if (!open || indent > 0) {
      if (open) html += "</span>";
      html += std::string("<span class=\"memo-paragraph") +
              (indent >= kFarRight ? " far-right" : "") + "\">";
      open = true;
    }
    html += escapeHtml(line);
    if (end == text.size()) break;
    // The newline of a paragraph's last line stands between the paragraphs.
    const std::string_view rest = text.substr(end + 1);
    if (!rest.empty() && rest.front() == ' ')
      html += "</span>\n", open = false;
    else
      html += "\n";
    text = rest;
  }
  return open ? html + "</span>" : html;
}

std::string attribute(std::string_view name, std::string_view value) {
  return " " + std::string(name) + "=\"" + escapeHtml(value) + "\"";
}

std::string commonAttributes(const PageControl& control) {
  std::string out = attribute("id", control.id);
  if (!control.hint.empty()) out += attribute("title", control.hint);
  if (control.tabOrder >= 0) out += attribute("data-tab", std::to_string(control.tabOrder));
  if (!control.action.empty()) out += attribute("data-action", control.action);
  if (!control.accessKey.empty()) out += attribute("accesskey", control.accessKey);
  return out;
}

std::string fieldAttributes(const PageControl& control) {
  std::string out = " type=\"text\" autocomplete=\"off\" spellcheck=\"false\"";
  out += attribute("value", control.text);
  out += attribute("maxlength", std::to_string(kFieldMaxLength));
  if (control.numeric) out += " inputmode=\"decimal\"";
  if (control.autoSelect) out += " data-auto-select";
  if (control.keyFiltered) out += " data-key-filter";
  if (!control.accessibleName.empty()) out += attribute("aria-label", control.accessibleName);
  return out;
}

// `root`: the way from the page's folder to the site's top, where the pictures are.
std::string pictureAttributes(const PageControl& control, const std::string& root) {
  std::string out = attribute("src", root + control.picture);
  if (!control.picture2x.empty()) out += attribute("srcset", root + control.picture2x + " 2x");
  if (control.pictureWidth > 0) {
    out += attribute("width", std::to_string(control.pictureWidth)) +
           attribute("height", std::to_string(control.pictureHeight));
  }
  // Low priority even on the first screen, where the browser would raise it: the
  // text is the first view, and its size is set, so a picture that comes a little
  // later moves nothing.
  return out + " fetchpriority=\"low\"";
}

std::string buttonContent(const PageControl& control, const std::string& root) {
  std::string out;
  if (!control.picture.empty()) {
    out += "<span class=\"glyph\" aria-hidden=\"true\"><img" + pictureAttributes(control, root) +
           " alt=\"\"></span>";
  }
  return out + "<span class=\"text\">" + escapeHtml(control.text) + "</span>";
}

// The style sheet of a page in four parts: the look of every control in both
// layouts, the designed places (desktop), the places that differ from them on a
// touch screen in the desktop layout, and the sizes on a phone.
struct PageCss {
  std::string look, desktop, desktopTouch, phone;
};

// The places of a window's controls made room in for a finger, where they differ
// from the designed ones (FingerLayout.h): tops and heights.
std::string fingerPlacesCss(const PageWindow& designed) {
  const PageWindow finger = fingerSized(designed);
  std::string css;
  if (finger.clientHeight != designed.clientHeight) {
    css += "#" + designed.id + ">.client{height:" + px(finger.clientHeight) + "}\n";
  }
  for (std::size_t i = 0; i < designed.controls.size(); ++i) {
    const PageControl& before = designed.controls[i];
    const PageControl& after = finger.controls[i];
    if (after.top == before.top && after.height == before.height) continue;
    css += "#" + placedId(after) + "{top:" + px(after.top) + ";height:" + px(after.height) + "}\n";
  }
  return css;
}

// The controls in reading order, grouped as the phone layout shows them; on
// the desktop the groups are no boxes of their own (page.css) and every control
// stands at its designed place.
class Writer {
 public:
  Writer(const PageWindow& window, std::string root) : window_(window), root_(std::move(root)) {}

  void controls(const std::string& parent, std::string& html, PageCss& css) const {
    rows(phoneRows(window_, parent), html, css);
  }

 private:
  void rows(const std::vector<PhoneRow>& rows, std::string& html, PageCss& css) const {
    for (const PhoneRow& row : rows) {
      html += "<div class=\"flow-row\">\n";
      for (const PhoneItem& item : row) html += itemHtml(item, css);
      html += "</div>\n";
    }
  }

  std::string itemHtml(const PhoneItem& item, PageCss& css) const {
    switch (item.kind) {
      case PhoneItem::Kind::Control: return element(*item.control, css);
      case PhoneItem::Kind::Field: {
        std::string html = std::string("<div class=\"field-group") +
                           (item.promptAbove ? " prompt-above" : "") + "\">\n";
        if (!item.prompts.empty()) {
          html += "<div class=\"field-prompt\">\n";
          for (const PageControl* prompt : item.prompts) html += element(*prompt, css);
          html += "</div>\n";
        }
        html += element(*item.control, css);
        for (const PageControl* unit : item.units) html += element(*unit, css);
        for (const PageControl* unit : item.sharedUnits)
          html += unitCopy(*unit, *item.control, css);
        return html + "</div>\n";
      }
      case PhoneItem::Kind::Section: {
        std::string html = "<div class=\"bevel-group\">\n" + element(*item.control, css);
        rows(item.rows, html, css);
        return html + "</div>\n";
      }
    }
    return {};
  }

  // A row's unit shown beside another field of the row too, in the phone layout
  // only (page.css hides it on the desktop); screen readers hear it once.
  std::string unitCopy(const PageControl& unit, const PageControl& field, PageCss& css) const {
    PageControl copy = unit;
    copy.id = unit.id + "-" + field.id;
    css.look += lookCss(copy);
    css.phone += phoneCss(copy, window_.fontPixels);
    return "<span class=\"label unit-copy\" aria-hidden=\"true\"" + attribute("id", copy.id) + ">" +
           escapeHtml(copy.text) + "</span>\n";
  }

  std::string element(const PageControl& control, PageCss& css) const {
    css.desktop += placeCss(control, static_cast<std::size_t>(&control - window_.controls.data()));
    css.look += lookCss(control);
    css.phone += phoneCss(control, window_.fontPixels);
    const std::string common = commonAttributes(control);
    switch (control.kind) {
      case ControlKind::Panel: {
        std::string inner;
        controls(control.id, inner, css);
        return "<div class=\"panel\"" + common + ">\n" + inner + "</div>\n";
      }
      case ControlKind::Bevel: return "<div class=\"bevel\"" + common + "></div>\n";
      case ControlKind::Label:
        return "<span class=\"label\"" + common + ">" + escapeHtml(control.text) + "</span>\n";
      case ControlKind::Edit:
        if (control.readOnly) {
          return "<input class=\"edit result\" readonly" + common + fieldAttributes(control) +
                 ">\n";
        }
        return "<input class=\"edit\"" + common + fieldAttributes(control) + ">\n";
      case ControlKind::Memo:
        // A read-only text box; its text is an element of its own, so that the page
        // can condense it where the font runs wider than the designed one.
        return "<div class=\"memo\" role=\"textbox\" aria-readonly=\"true\" "
               "aria-multiline=\"true\" tabindex=\"0\"" +
               common + attribute("aria-label", control.accessibleName) +
               "><div class=\"memo-text\">" + memoText(control.text) + "</div></div>\n";
      case ControlKind::Image:
        return "<img class=\"image\"" + common + pictureAttributes(control, root_) +
               attribute("alt", control.accessibleName) + ">\n";
      case ControlKind::Button:
        return "<button type=\"button\" class=\"button\"" + common + ">" +
               buttonContent(control, root_) + "</button>\n";
      case ControlKind::SpeedButton:
        return "<button type=\"button\" class=\"button speed\"" + common + ">" +
               buttonContent(control, root_) + "</button>\n";
      case ControlKind::RadioButton:
        return "<span class=\"radio\"" + attribute("id", placedId(control)) +
               "><input type=\"radio\" name=\"" + window_.id + "-choice\"" + common +
               (control.selected ? " checked" : "") + "><label" + attribute("for", control.id) +
               ">" + escapeHtml(control.text) + "</label></span>\n";
    }
    return {};
  }

  const PageWindow& window_;
  std::string root_;
};

std::string windowHtml(const Page& page, const PageWindow& window, PageCss& css) {
  css.desktop += "#" + window.id + "{left:" + px(window.left) + ";top:" + px(window.top) + "}\n";
  css.desktop += "#" + window.id + ">.client{width:" + px(window.clientWidth) +
                 ";height:" + px(window.clientHeight) + "}\n";
  css.desktopTouch += fingerPlacesCss(window);
  css.look += "#" + window.id + ">.client{font-size:" + px(window.fontPixels);
  if (window.background) css.look += ";background-color:" + cssColour(*window.background);
  css.look += "}\n";

  std::string html = "<section class=\"window";
  if (window.centred) html += " centred";
  html += "\" role=\"dialog\"" + attribute("id", window.id) +
          attribute("aria-labelledby", window.id + "-caption");
  if (window.main) html += " data-main";
  if (!window.activeControl.empty()) html += attribute("data-active", window.activeControl);
  if (!window.visibleAtStart) html += " hidden";
  html += ">\n<div class=\"titlebar\"><span class=\"caption\"" +
          attribute("id", window.id + "-caption") + ">" + escapeHtml(window.caption) +
          "</span><button type=\"button\" class=\"closebox\" tabindex=\"-1\"" +
          attribute("aria-label", pageText(page, texts::TextId::web_window_close)) +
          attribute("id", window.id + "-close") + "></button></div>\n";
  html += "<div class=\"client\">\n";
  Writer(window, siteRoot(page.language)).controls("", html, css);
  html += "</div>\n</section>\n";
  return html;
}

// What the installed app's script reads from its element: the manifest to link (a
// program's page only) and its notice of a new release in the page's language. It
// links the manifest and starts the offline copy where the page is served, and only
// there (a page opened from disk has neither).
std::string appAttributes(const Page& page, bool withManifest) {
  std::string html;
  if (withManifest) html += attribute("data-manifest", manifestFile(page));
  return html + attribute("data-notice", pageText(page, texts::TextId::web_newRelease_notice)) +
         attribute("data-reload", pageText(page, texts::TextId::web_newRelease_reload));
}

// The address of the page `file` in `language`, from the folder of `page`.
std::string addressIn(const Page& page, texts::Language language, const std::string& file) {
  if (language == page.language) return file;
  return siteRoot(page.language) + languageFolder(language) + file;
}

// The link to the page in each other language, named in that language; the reader's
// choice is remembered (language.js) for the start page. A single file links to the
// single file of the other language instead (write-single-page.py).
std::string languageLinks(const Page& page, const std::string& file) {
  std::string html = "<nav class=\"languages\"" +
                     attribute("aria-label", pageText(page, texts::TextId::web_language_label)) +
                     ">";
  for (const texts::Language language : texts::kLanguages) {
    if (language == page.language) continue;
    const std::string code(texts::languageCode(language));
    html += "<a class=\"language\"" + attribute("id", "Language-" + code) +
            attribute("href", addressIn(page, language, file)) + attribute("hreflang", code) +
            attribute("lang", code) + ">" +
            escapeHtml(texts::text(texts::TextId::web_language_name, language)) + "</a>";
  }
  return html + "</nav>\n";
}

// What the language script reads from its element: the page in every language
// (data-page-LANG), which it links as the page's alternates, at whole addresses,
// which only the served page knows.
std::string languageAttributes(const Page& page, const std::string& file) {
  std::string html;
  for (const texts::Language language : texts::kLanguages) {
    html += attribute("data-page-" + std::string(texts::languageCode(language)),
                      addressIn(page, language, file));
  }
  return html;
}

// `file`: the page's file name, the same in every language's folder.
std::string head(const Page& page, const std::string& file, std::string_view title,
                 std::string_view description, std::string_view phoneMedia) {
  const std::string root = siteRoot(page.language);
  std::string html =
      "<!DOCTYPE html>\n<html" + attribute("lang", texts::languageCode(page.language)) +
      ">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta http-equiv=\"Content-Security-Policy\"" +
      attribute("content", kContentSecurityPolicy) + ">\n<meta name=\"viewport\" content=\"" +
      std::string(kViewport) +
      "\">\n"
      "<meta name=\"description\"" +
      attribute("content", description) + ">\n<meta name=\"theme-color\"" +
      attribute("content", kThemeColour) + ">\n<title>" + escapeHtml(title) + "</title>\n";
  if (!page.icon.empty()) {
    html += "<link rel=\"icon\"" + attribute("href", root + page.icon) + ">\n";
  }
  if (phoneMedia.empty()) {
    // The start page: the shared look, the language script (at the top it chooses the
    // language before the page is drawn) and the app's script.
    const bool chooses = page.language == texts::Language::Russian;
    html += "<link rel=\"stylesheet\"" + attribute("href", root + "page.css") + ">\n";
    // Its update notice sized for a finger on a touch screen, as on the programs' pages.
    html += "<link rel=\"stylesheet\"" + attribute("href", root + "finger.css") +
            attribute("media", "(pointer: coarse)") + ">\n";
    html += std::string(chooses ? "<script" : "<script defer") +
            attribute("src", root + "language.js") + languageAttributes(page, file) +
            (chooses ? " data-choose" : "") + "></script>\n";
    html += "<script defer" + attribute("src", root + "app.js") + appAttributes(page, false) +
            "></script>\n";
  } else {
    // A program's page: one style sheet and one page script, each joined at build
    // time (fewer requests before the first paint). The sheet is page.css,
    // finger.css and phone.css under their conditions and the generated rules (the
    // same in every language); the script is page.js, the program's script,
    // language.js and app.js, which read their data from it.
    html += "<link rel=\"stylesheet\"" + attribute("href", root + page.name + ".css") + ">\n";
    // The calc module's script is started by the page script after the first paint.
    // The page script fits the captions to their controls, which must not move once
    // shown: the first paint waits for it (blocking="render"), fetched as early as
    // the sheet (fetchpriority), and the parser does not (defer).
    html += "<script defer blocking=\"render\" fetchpriority=\"high\"" +
            attribute("src", root + page.name + "-page.js") +
            attribute("data-calc-module", root + page.calcModule) + languageAttributes(page, file) +
            appAttributes(page, true) + "></script>\n";
  }
  return html + "</head>\n";
}

}  // namespace

PageFiles writePage(const Page& page) {
  // The desk holds every window at its designed place; a screen narrower than
  // the desk, or than kPhoneWidth, or a phone held sideways, gets the phone layout.
  int deskWidth = 0, deskHeight = 0, touchDeskHeight = 0;
  for (const PageWindow& window : page.windows) {
    deskWidth = std::max(deskWidth, window.left + window.clientWidth + kFrameWidth);
    deskHeight = std::max(deskHeight, window.top + window.clientHeight + kFrameHeight);
    touchDeskHeight = std::max(touchDeskHeight,
                               window.top + fingerSized(window).clientHeight + kFingerFrameHeight);
  }
  const LayoutMedia media = layoutMedia(std::max(kPhoneWidth, deskWidth + 2 * kPagePadding));

  PageFiles files;
  PageCss css;
  css.desktop = "#Desk{width:" + px(deskWidth) + ";height:" + px(deskHeight) + "}\n";
  css.desktopTouch = "#Desk{height:" + px(touchDeskHeight) + "}\n";
  const std::string file = page.name + ".html";
  files.html = head(page, file, page.appTitle, page.description, media.phone);
  files.html +=
      "<body" + attribute("class", page.name) + attribute("data-app-title", page.appTitle) +
      attribute("data-phone-layout", media.phone) + ">\n<main class=\"desk\" id=\"Desk\">\n";
  std::string moreContrast;
  for (const PageWindow& window : page.windows) {
    files.html += windowHtml(page, window, css);
    moreContrast += moreContrastCss(window);
  }
  files.html +=
      "</main>\n<section class=\"ended\" id=\"Ended\" aria-labelledby=\"Ended-text\" "
      "hidden><h1 id=\"Ended-text\">" +
      escapeHtml(pageText(page, texts::TextId::web_ended)) + "</h1><p><a" +
      attribute("href", file) + " id=\"Restart\">" +
      escapeHtml(pageText(page, texts::TextId::web_restart)) + "</a></p></section>\n" +
      languageLinks(page, file) +
      "<div class=\"live\" id=\"Announce\" role=\"status\" aria-live=\"polite\"></div>\n" +
      "</body>\n</html>\n";
  // The page's sheet: the shared look, the phone layout under its condition (the
  // build joins the imports in and minifies the whole), then the generated rules.
  files.css =
      "@import url(\"page.css\");\n@import url(\"finger.css\") " + media.finger +
      ";\n@import url(\"phone.css\") " + media.phone +
      ";\n/* Generated from the window layout tables: fonts and colours, the designed places "
      "and sizes, the places on a touch screen, the sizes on a phone. */\n" +
      css.look + "@media " + media.desktop + " {\n" + css.desktop + "}\n@media " +
      media.desktopTouch + " {\n" + css.desktopTouch + "}\n@media " + media.phone + " {\n" +
      css.phone + "}\n";
  if (!moreContrast.empty()) {
    files.css += "@media (prefers-contrast: more) {\n" + moreContrast + "}\n";
  }
  return files;
}

std::string writeIndex(const Page& first, const Page& second) {
  const Page& page = first;  // the start page speaks its pages' language
  const std::string title = pageText(page, texts::TextId::web_index_title);
  std::string html =
      head(page, "index.html", title, pageText(page, texts::TextId::web_index_description), "");
  html += "<body class=\"index\">\n" + languageLinks(page, "index.html") + "<main>\n<h1>" +
          escapeHtml(title) + "</h1>\n<ul>\n";
  const std::string root = siteRoot(page.language);
  for (const Page* program : {&first, &second}) {
    html += "<li><a" + attribute("href", program->name + ".html") + attribute("id", program->name) +
            ">" + "<img" + attribute("src", root + program->icon) +
            attribute("srcset", root + program->icon2x + " 2x") +
            " alt=\"\" width=\"32\" height=\"32\">" + "<span>" +
            escapeHtml(program->windows.front().caption) + "</span></a></li>\n";
  }
  html +=
      "</ul>\n<p class=\"note\">" + escapeHtml(pageText(page, texts::TextId::web_index_offline)) +
      " " + escapeHtml(pageText(page, texts::TextId::web_index_licence)) + " (<a" +
      attribute("href", root + "COPYING.txt") + ">COPYING.txt</a>). " +
      escapeHtml(pageText(page, texts::TextId::web_index_font)) +
      " Liberation Sans (SIL Open Font License, <a" + attribute("href", root + "fonts/OFL.txt") +
      ">fonts/OFL.txt</a>).</p>\n</main>\n</body>\n</html>\n";
  return html;
}

}  // namespace web
