#include "LayoutWindow.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <tuple>

#include "SitePictures.h"
#include "layout/Colours.h"

namespace web {
namespace {

std::optional<Rgb> backgroundOf(layout::Background background) {
  switch (background) {
    case layout::Background::Base: return std::nullopt;
    case layout::Background::Window: return std::nullopt;  // page.css: transparent
    case layout::Background::Note: return layout::kLightNote;
    case layout::Background::MediumGrey: return layout::kMediumGrey;
  }
  return std::nullopt;
}

std::uint32_t bigEndian(const unsigned char* bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
         (std::uint32_t{bytes[2]} << 8) | bytes[3];
}

}  // namespace

std::pair<int, int> PictureSizes::of(std::string_view picture) const {
  const std::string path = assetsDir_ + "/" + std::string(picture);
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  // A PNG starts with its 8-byte signature and the IHDR chunk: length, type,
  // then width and height as 32-bit big-endian numbers.
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (bytes.size() >= 24 && std::equal(kSignature, kSignature + 8, data) &&
      bytes.compare(12, 4, "IHDR") == 0) {
    return {static_cast<int>(bigEndian(data + 16)), static_cast<int>(bigEndian(data + 20))};
  }
  // A JPEG is a chain of segments (marker, 16-bit length); its frame header
  // (SOF0 to SOF15 but DHT, JPG and DAC) holds height and width.
  if (bytes.size() >= 4 && data[0] == 0xff && data[1] == 0xd8) {
    std::size_t at = 2;
    while (at + 9 <= bytes.size() && data[at] == 0xff) {
      const unsigned marker = data[at + 1];
      const std::size_t length = (data[at + 2] << 8) | data[at + 3];
      if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
        return {(data[at + 7] << 8) | data[at + 8], (data[at + 5] << 8) | data[at + 6]};
      }
      at += 2 + length;
    }
  }
  throw std::runtime_error("not a PNG or JPEG picture: " + path);
}

std::string PictureSizes::doubleDensity(std::string_view picture) const {
  const std::size_t dot = picture.rfind('.');
  const std::string twice =
      std::string(picture.substr(0, dot)) + "@2x" + std::string(picture.substr(dot));
  return std::ifstream(assetsDir_ + "/" + twice) ? twice : std::string();
}

PageWindow pageWindow(const layout::WindowLayout& window, const std::string& idPrefix,
                      const PictureSizes& pictures) {
  PageWindow page;
  page.id = window.name;
  page.caption = window.caption;
  page.left = window.left;
  page.top = window.top;
  page.clientWidth = window.sizeIsOuter ? window.width - kFrameWidth : window.width;
  page.clientHeight = window.sizeIsOuter ? window.height - kFrameHeight : window.height;
  page.fontPixels = window.fontPixels;
  page.centred = window.position == layout::WindowPosition::ScreenCentre;
  switch (window.colours) {
    case layout::WindowColours::System: break;  // page.css: the page's window colour
    case layout::WindowColours::Silver: page.background = layout::kSilver; break;
    case layout::WindowColours::Light: page.background = layout::kLightGround; break;
  }
  page.activeControl = *window.activeControl ? idPrefix + window.activeControl : "";

  bool firstRadio = true;
  for (const layout::ControlRow& row : window.controls) {
    PageControl control;
    control.id = idPrefix + row.name;
    control.kind = row.kind;
    control.readOnly = row.kind == ControlKind::Edit && row.readOnly;
    control.parentId = *row.parent ? idPrefix + row.parent : "";
    control.left = row.place.left;
    control.top = row.place.top;
    control.width = row.place.width;
    control.height = row.place.height;
    control.text = row.text;
    control.fontPixels = row.font.pixels;
    control.bold = row.font.style != layout::FontStyle::Regular;
    control.italic = row.font.style == layout::FontStyle::BoldItalic;
    control.colour = layout::rgb(row.colour);
    control.background = backgroundOf(row.background);
    control.hint = row.hint;
    // A panel only groups its controls; the page gives it no focus.
    control.tabOrder = control.kind == ControlKind::Panel ? -1 : row.tabOrder;
    control.accessibleName = *row.accessibleName ? row.accessibleName : row.hint;
    // A text box needs a name: a memo without one is named after the window it is in.
    if (control.kind == ControlKind::Memo && control.accessibleName.empty()) {
      control.accessibleName = page.caption;
    }
    control.numeric = control.kind == ControlKind::Edit && !control.readOnly;
    control.autoSelect = row.autoSelect;
    if (*row.picture) {
      control.picture = std::string("assets/") + row.picture;
      const std::string twice = pictures.doubleDensity(row.picture);
      if (!twice.empty()) control.picture2x = servedPicture("assets/" + twice);
      std::tie(control.pictureWidth, control.pictureHeight) = pictures.of(row.picture);
      if (control.kind == ControlKind::Button || control.kind == ControlKind::SpeedButton) {
        // A glyph strip of square glyphs: the first one is the normal glyph.
        control.glyphWidth = std::min(control.pictureWidth, control.pictureHeight);
        control.glyphHeight = control.pictureHeight;
      }
    }
    if (control.kind == ControlKind::RadioButton) {
      control.selected = firstRadio;
      firstRadio = false;
    }
    page.controls.push_back(std::move(control));
  }
  return page;
}

}  // namespace web
