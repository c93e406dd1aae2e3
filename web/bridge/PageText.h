// Texts between the calculation code and the page script, and the boxes both
// pages show. A text crosses through the heap as UTF-8 with its length in
// bytes, never NUL-terminated and never on the stack: a NUL in a field is a
// character like any other, and a field of any size fits.
#pragma once

#include <emscripten.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "texts/Texts.h"

// clang-format off
// The text that page operation `operation` returns for (first, second): a
// malloc'd UTF-8 copy, whose length in bytes goes to *length.
EM_JS(char*, js_page_text, (const char* operation, int first, int second, std::uint32_t* length), {
  const text = Module.page[UTF8ToString(operation)](first, second);
  const bytes = new TextEncoder().encode(text);
  const copy = _malloc(bytes.length + 1);
  HEAPU8.set(bytes, copy);
  HEAPU32[length >> 2] = bytes.length;
  return copy;
});
// Hands `text` to page operation `operation` for `first`.
EM_JS(void, js_page_write, (const char* operation, int first, const char* text, std::size_t length), {
  Module.page[UTF8ToString(operation)](first, new TextDecoder().decode(HEAPU8.subarray(text, text + length)));
});
EM_JS(void, js_show_message, (const char* text, std::size_t length), {
  Module.page.showMessage(new TextDecoder().decode(HEAPU8.subarray(text, text + length)));
});
EM_JS(void, js_show_error, (const char* text, std::size_t length), {
  Module.page.showError(new TextDecoder().decode(HEAPU8.subarray(text, text + length)));
});
// The page's language tag (<html lang>), as js_page_text gives a text.
EM_JS(char*, js_page_language, (std::uint32_t* length), {
  const bytes = new TextEncoder().encode(document.documentElement.lang);
  const copy = _malloc(bytes.length + 1);
  HEAPU8.set(bytes, copy);
  HEAPU32[length >> 2] = bytes.length;
  return copy;
});
// clang-format on

namespace web {

// A copy made with malloc and its length in bytes: the text, the copy freed.
inline std::string takeText(char* copy, std::size_t length) {
  std::string text = copy == nullptr ? std::string() : std::string(copy, length);
  std::free(copy);
  return text;
}

// What page operation `operation` (a field's text) gives for (first, second).
inline std::string pageText(const char* operation, int first, int second = 0) {
  std::uint32_t length = 0;
  char* copy = js_page_text(operation, first, second, &length);
  return takeText(copy, length);
}

inline void pageWrite(const char* operation, int first, const std::string& text) {
  js_page_write(operation, first, text.data(), text.size());
}

// The language the page speaks: the one whose code is the page's lang, read once (a
// page does not change its language; the other language is another page). Russian,
// the designed language, for a page of any other.
inline texts::Language pageLanguage() {
  static const texts::Language language = [] {
    std::uint32_t length = 0;
    char* copy = js_page_language(&length);
    const std::string code = takeText(copy, length);
    for (const texts::Language candidate : texts::kLanguages) {
      if (texts::languageCode(candidate) == code) return candidate;
    }
    return texts::Language::Russian;
  }();
  return language;
}

inline void showMessage(const std::string& text) { js_show_message(text.data(), text.size()); }
inline void showError(const std::string& text) { js_show_error(text.data(), text.size()); }

}  // namespace web
