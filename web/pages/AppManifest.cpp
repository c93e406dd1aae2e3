#include "AppManifest.h"

#include <cstdio>

namespace web {
namespace {

// A JSON string: quotes, backslashes and control characters escaped; UTF-8 as it is.
std::string jsonString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string member(std::string_view name, std::string_view value) {
  return "  " + jsonString(name) + ": " + jsonString(value);
}

// `root`: the way from the manifest's folder to the site's top, where the icons are.
std::string iconJson(const AppIcon& icon, const std::string& root) {
  return "    {\"src\": " + jsonString(root + icon.file) +
         ", \"sizes\": " + jsonString(icon.sizes) +
         ", \"type\": \"image/png\", \"purpose\": " + jsonString(icon.purpose) + "}";
}

}  // namespace

std::vector<AppIcon> appIconsOf(const Page& page) {
  if (page.appIcons.empty()) return {};
  return {{page.appIcons + "icon-192.png", "192x192", "any"},
          {page.appIcons + "icon-512.png", "512x512", "any"},
          {page.appIcons + "icon-maskable-512.png", "512x512", "maskable"}};
}

std::string manifestFile(const Page& page) { return page.name + ".webmanifest"; }

std::string writeManifest(const Page& page) {
  const std::string start = page.name + ".html";
  // The id is read from the site's top (a browser resolves it against the origin, not
  // the manifest's folder): the page's own path there, en/tankcalc.html.
  const std::string id = languageFolder(page.language) + start;
  // The app's own page is its scope, and the manifest stands beside it in its language's
  // folder: the two pages install as two apps in each language, and a Russian app and an
  // English one are two apps as well.
  std::string json = "{\n";
  json += member("id", id) + ",\n";
  json += member("name", page.appTitle) + ",\n";
  json += member("short_name", page.appTitle) + ",\n";
  if (!page.description.empty()) json += member("description", page.description) + ",\n";
  json += member("lang", texts::languageCode(page.language)) + ",\n";
  json += member("dir", "ltr") + ",\n";
  json += member("start_url", start) + ",\n";
  json += member("scope", start) + ",\n";
  json += member("display", "standalone") + ",\n";
  json += member("theme_color", kThemeColour) + ",\n";
  json += member("background_color", kDeskColour) + ",\n";
  json += "  \"icons\": [";
  const char* separator = "\n";
  for (const AppIcon& icon : appIconsOf(page)) {
    json += separator + iconJson(icon, siteRoot(page.language));
    separator = ",\n";
  }
  json += "\n  ]\n}\n";
  return json;
}

}  // namespace web
