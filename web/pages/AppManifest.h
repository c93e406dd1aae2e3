// The web app manifest of a page: what a browser needs to install the page as an
// app of its own (names, start page, window, colours, icons).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "PageModel.h"

namespace web {

// The colour of an installed app's title bar and of the splash screen it opens
// with: the title bar's navy and the desk's blue of page.css.
inline constexpr std::string_view kThemeColour = "#000080";
inline constexpr std::string_view kDeskColour = "#3a6ea5";

// An icon of the installed app: its site file, its size and what it is for
// ("any", or "maskable": for a launcher that crops it to its own shape).
struct AppIcon {
  std::string file;
  std::string_view sizes;
  std::string_view purpose;
};

// The icons the manifest names; none where the page has no app icons.
std::vector<AppIcon> appIconsOf(const Page& page);

// The file the page links as its manifest: tankcalc -> tankcalc.webmanifest.
std::string manifestFile(const Page& page);

std::string writeManifest(const Page& page);

}  // namespace web
