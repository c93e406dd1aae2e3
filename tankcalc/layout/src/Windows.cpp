#include <algorithm>
#include <array>
#include <memory>

#include "tankcalc/layout/Windows.h"

namespace tankcalc::layout {

std::span<const WindowLayout> windows(texts::Language language) {
  static std::array<std::unique_ptr<const std::array<WindowLayout, 6>>, texts::kLanguages.size()>
      made;
  auto& all = made.at(static_cast<std::size_t>(language));
  if (!all) {
    auto windows = std::make_unique<std::array<WindowLayout, 6>>();
    (*windows)[0] = mainWindow(language);
    const std::span<const WindowLayout> rest = dialogs(language);
    std::copy(rest.begin(), rest.end(), windows->begin() + 1);
    all = std::move(windows);
  }
  return *all;
}

const ::layout::ProgramIdentity& identity(texts::Language language) {
  static constexpr std::array<const char*, 3> kWindowIcon{
      "tankcalc/window-icon-16.png", "tankcalc/window-icon-32.png", "tankcalc/window-icon-48.png"};
  static const auto identities = [] {
    std::array<::layout::ProgramIdentity, texts::kLanguages.size()> made{};
    for (texts::Language each : texts::kLanguages) {
      made.at(static_cast<std::size_t>(each)) = {
          .title = texts::text(texts::TextId::tankcalc_title, each).data(),
          .desktopFileName = "ru.radiocalc.tankcalc",
          .windowIcon = kWindowIcon,
          .quitOnLastWindowClosed = false};
    }
    return made;
  }();
  return identities.at(static_cast<std::size_t>(language));
}

}  // namespace tankcalc::layout
