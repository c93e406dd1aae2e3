// The web app manifest of a page: what a browser needs to install the page as an
// app of its own (names, start page, window, colours, icons).
#pragma once

#include <string>
#include <string_view>

#include "PageModel.h"

namespace web {

// The colour of an installed app's title bar and of the splash screen it opens
// with: the title bar's navy and the desk's blue of page.css.
inline constexpr std::string_view kThemeColour = "#000080";
inline constexpr std::string_view kDeskColour = "#3a6ea5";

// The file the page links as its manifest: tankcalc -> tankcalc.webmanifest.
std::string manifestFile(const Page& page);

std::string writeManifest(const Page& page);

}  // namespace web
