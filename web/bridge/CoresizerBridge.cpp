// coresizer in the browser: one Transformer for the page's whole life; its
// window operations go to the page script (Module.page), which calls the
// handlers on the events of the fields and buttons. The verdicts and the boxes speak
// the page's language.
#include <emscripten.h>

#include <cstddef>
#include <string>

#include "PageText.h"
#include "coresizer/Transformer.h"
#include "coresizer/TransformerWindow.h"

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

// Key press of a typed field: the field's text (a malloc'd UTF-8 copy of
// `length` bytes, freed here) and the typed code point -> the code point to
// let through, or -1 to swallow it.
EMSCRIPTEN_KEEPALIVE int coresizer_filter_key(char* currentText, std::size_t length,
                                              unsigned typed) {
  const std::string text = web::takeText(currentText, length);
  const auto passed = transformer().filterKey(text, static_cast<char32_t>(typed));
  return passed ? static_cast<int>(*passed) : -1;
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
