#include "CoresizerPage.h"

#include <string>

#include "coresizer/TransformerWindow.h"
#include "coresizer/layout/Windows.h"
#include "texts/Texts.h"

namespace web {
namespace {

// What a click on each button does.
std::string actionOf(const std::string& name) {
  if (name == "BitBtn2") return "compute";
  if (name == "BitBtn3") return "clear";
  if (name == "BitBtn4") return "end";
  return {};
}

// Edit1 .. the last field the user types into take typed characters through the key filter.
bool isKeyFiltered(const std::string& name) {
  for (int n = 1; n <= coresizer::kLastTypedField; ++n) {
    if (name == "Edit" + std::to_string(n)) return true;
  }
  return false;
}

}  // namespace

Page coresizerPage(const PictureSizes& pictures, texts::Language language) {
  PageWindow window = pageWindow(coresizer::layout::form1(language), "", pictures);
  window.main = true;
  for (PageControl& control : window.controls) {
    control.action = actionOf(control.id);
    control.keyFiltered = isKeyFiltered(control.id);
  }

  Page page;
  page.name = "coresizer";
  page.language = language;
  page.appTitle = coresizer::layout::identity(language).title;
  page.description = texts::text(texts::TextId::coresizer_page_description, language);
  page.icon = "assets/coresizer/icons/32x32/coresizer.png";
  page.icon2x = "assets/coresizer/icons/64x64/coresizer.png";
  page.appIcons = "assets/coresizer/web-app/";
  page.calcModule = "coresizer-calc-" + std::string(texts::languageCode(language)) + ".js";
  page.windows.push_back(std::move(window));
  return page;
}

}  // namespace web
