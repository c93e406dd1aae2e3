#include "TankcalcPage.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "tankcalc/layout/Launcher.h"
#include "tankcalc/layout/Windows.h"
#include "texts/Texts.h"

namespace web {
namespace {

// The launcher stands at the place it was designed at (which the desktop
// leaves to the window system); the dialogs' designed places are on the same
// screen, so they keep their places relative to it.
constexpr int kLauncherLeft = 190;
constexpr int kLauncherTop = 79;

// The launcher table's row of a control of the page, if it has one.
const tankcalc::layout::LauncherButton* launcherButton(const std::string& id) {
  for (const tankcalc::layout::LauncherButton& entry : tankcalc::layout::kLauncher) {
    if (id == std::string("Form1-") + entry.button) return &entry;
  }
  return nullptr;
}

// What a click does: the speed buttons show and hide one dialog each or end the
// program, as the launcher table says; Button1 calculates.
std::string actionOf(const std::string& id) {
  if (const auto* entry = launcherButton(id)) {
    if (entry->form == tankcalc::layout::kEndsTheProgram) return "end";
    return "toggle:Form" + std::to_string(entry->form);
  }
  if (id.ends_with("-Button1")) return "calculate";
  return {};
}

// The desktop gives the speed buttons Ctrl and their keys, which a browser keeps
// for itself: the page gives them the same digits and letters as access keys
// (Alt+Shift+key or Alt+key, Ctrl+Option+key on a Mac, as the browser has it).
std::string accessKeyOf(const std::string& id) {
  const auto* entry = launcherButton(id);
  if (!entry) return {};
  return std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(entry->key))));
}

// The speed buttons take no focus on the desktop, where keys open the dialogs. The
// page's access keys are not found by everyone: here the buttons are stops of the
// launcher's focus chain, top to bottom, in the place of the panel that holds them.
void chainSpeedButtons(PageWindow& launcher) {
  std::vector<PageControl*> buttons;
  for (PageControl& control : launcher.controls) {
    if (control.kind == ControlKind::SpeedButton) buttons.push_back(&control);
  }
  std::stable_sort(buttons.begin(), buttons.end(),
                   [](const PageControl* a, const PageControl* b) { return a->top < b->top; });
  const int count = static_cast<int>(buttons.size());
  for (PageControl& control : launcher.controls) {
    if (control.tabOrder >= 0) control.tabOrder += count;
  }
  for (int i = 0; i < count; ++i) buttons[i]->tabOrder = i;
}

}  // namespace

Page tankcalcPage(const PictureSizes& pictures, texts::Language language) {
  Page page;
  page.name = "tankcalc";
  page.language = language;
  page.appTitle = tankcalc::layout::identity(language).title;
  page.description = texts::text(texts::TextId::tankcalc_page_description, language);
  page.icon = "assets/tankcalc/icons/32x32/tankcalc.png";
  page.icon2x = "assets/tankcalc/icons/64x64/tankcalc.png";
  page.appIcons = "assets/tankcalc/web-app/";
  page.calcModule = "tankcalc-calc-" + std::string(texts::languageCode(language)) + ".js";
  const auto windows = tankcalc::layout::windows(language);
  for (const layout::WindowLayout& layout : windows) {
    PageWindow window = pageWindow(layout, std::string(layout.name) + "-", pictures);
    const bool launcher = &layout == &windows.front();
    window.main = launcher;
    window.visibleAtStart = launcher;
    if (launcher) {
      window.left = kLauncherLeft;
      window.top = kLauncherTop;
    }
    for (PageControl& control : window.controls) {
      control.action = actionOf(control.id);
      control.accessKey = accessKeyOf(control.id);
    }
    if (launcher) chainSpeedButtons(window);
    page.windows.push_back(std::move(window));
  }
  return page;
}

}  // namespace web
