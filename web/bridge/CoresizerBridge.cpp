// coresizer in the browser: one Transformer for the page's whole life; its
// window operations go to the page script (Module.page), which calls the
// handlers on the events of the fields and buttons. The verdicts and the boxes speak
// the page's language.
#include <emscripten.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "PageText.h"
#include "coresizer/Transformer.h"
#include "coresizer/TransformerWindow.h"
#include "coresizer/Utf8.h"

// clang-format off
EM_JS(int, js_is_radio_selected, (int radio), {
  return Module.page.isRadioSelected(radio) ? 1 : 0;
});
// clang-format on

namespace {

class PageWindow : public coresizer::TransformerWindow {
 public:
  texts::Language language() const override { return web::pageLanguage(); }
  std::string fieldText(int edit) const override { return web::pageText("fieldText", edit); }
  void setFieldText(int edit, const std::string& text) override {
    web::pageWrite("setFieldText", edit, text);
  }
  bool isRadioSelected(int radio) const override { return js_is_radio_selected(radio) != 0; }
  void showMessage(const std::string& text) override { web::showMessage(text); }
  void showError(const std::string& text) override { web::showError(text); }
};

coresizer::Transformer& transformer() {
  static coresizer::Transformer instance;
  return instance;
}

}  // namespace

extern "C" {

// The regional decimal separator, as a Unicode code point.
EMSCRIPTEN_KEEPALIVE void coresizer_set_separator(unsigned separator) {
  transformer().setDecimalSeparator(static_cast<char32_t>(separator));
}

// Key presses into a typed field in one event: the field's text and the typed
// characters (malloc'd UTF-8 copies of `length` and `typedLength` bytes, freed
// here) -> the characters let through, as a malloc'd UTF-8 copy that the page
// frees, its length in bytes at *passedLength.
EMSCRIPTEN_KEEPALIVE char* coresizer_filter_keys(char* currentText, std::size_t length, char* typed,
                                                 std::size_t typedLength,
                                                 std::uint32_t* passedLength) {
  const std::string text = web::takeText(currentText, length);
  const std::u32string keys = coresizer::decodeUtf8(web::takeText(typed, typedLength));
  std::string passed;
  for (const char32_t c : transformer().filterKeys(text, keys)) passed += coresizer::encodeUtf8(c);
  *passedLength = static_cast<std::uint32_t>(passed.size());
  auto* copy = static_cast<char*>(std::malloc(passed.size() + 1));
  passed.copy(copy, passed.size());
  return copy;
}

EMSCRIPTEN_KEEPALIVE void coresizer_field_exit(int edit) {
  PageWindow window;
  transformer().fieldExit(edit, window);
}

EMSCRIPTEN_KEEPALIVE void coresizer_compute() {
  PageWindow window;
  transformer().bitBtn2Click(window);
}

EMSCRIPTEN_KEEPALIVE void coresizer_clear() {
  PageWindow window;
  transformer().bitBnt3Click(window);
}

}  // extern "C"
