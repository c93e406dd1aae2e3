// tankcalc in the browser: the dialogs' window operations go to the page
// script (Module.page), and the page script calls Button1Click of a dialog. The
// result captions and the boxes speak the page's language.
#include <emscripten.h>

#include <string>

#include "PageText.h"
#include "tankcalc/DialogWindow.h"
#include "tankcalc/Dialogs.h"

namespace {

class PageDialog : public tankcalc::DialogWindow {
 public:
  explicit PageDialog(int form) : form_(form) {}
  texts::Language language() const override { return web::pageLanguage(); }
  std::string editText(int edit) const override { return web::pageText("editText", form_, edit); }
  void setButtonCaption(const std::string& caption) override {
    web::pageWrite("setCaption", form_, caption);
  }
  void showMessage(const std::string& text) override { web::showMessage(text); }
  void showError(const std::string& text) override { web::showError(text); }

 private:
  int form_;
};

}  // namespace

extern "C" {

// Button1Click of FormN (2..6).
EMSCRIPTEN_KEEPALIVE void tankcalc_click(int form) {
  if (form < tankcalc::kFirstDialog || form > tankcalc::kLastDialog) return;
  PageDialog window(form);
  tankcalc::button1Click(form, window);
}

}  // extern "C"
