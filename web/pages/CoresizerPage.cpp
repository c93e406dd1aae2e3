#include "CoresizerPage.h"

#include <string>

#include "coresizer/layout/Windows.h"

namespace web {
namespace {

// What a click on each button does.
std::string actionOf(const std::string& name) {
  if (name == "BitBtn2") return "compute";
  if (name == "BitBtn3") return "clear";
  if (name == "BitBtn4") return "end";
  return {};
}

}  // namespace

Page coresizerPage(const PictureSizes& pictures) {
  PageWindow window = pageWindow(coresizer::layout::form1(), "", pictures);
  window.main = true;
  for (PageControl& control : window.controls) control.action = actionOf(control.id);

  Page page;
  page.name = "coresizer";
  page.appTitle = coresizer::layout::identity().title;
  page.description =
      "Velmo: расчет сетевого трансформатора до 400 Вт с четырьмя вторичными обмотками: мощность, "
      "сечение магнитопровода, токи, витки и диаметры проводов.";
  page.icon = "assets/coresizer/icons/32x32/coresizer.png";
  page.icon2x = "assets/coresizer/icons/64x64/coresizer.png";
  page.calcModule = "coresizer-calc.js";
  page.windows.push_back(std::move(window));
  return page;
}

}  // namespace web
