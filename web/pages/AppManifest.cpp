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

std::string iconJson(const AppIcon& icon) {
  return "    {\"src\": " + jsonString(icon.file) + ", \"sizes\": " + jsonString(icon.sizes) +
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
  // The app's own page is its scope: the two pages install as two apps.
  std::string json = "{\n";
  json += member("id", start) + ",\n";
  json += member("name", page.appTitle) + ",\n";
  json += member("short_name", page.appTitle) + ",\n";
  if (!page.description.empty()) json += member("description", page.description) + ",\n";
  json += member("lang", "ru") + ",\n";
  json += member("dir", "ltr") + ",\n";
  json += member("start_url", start) + ",\n";
  json += member("scope", start) + ",\n";
  json += member("display", "standalone") + ",\n";
  json += member("theme_color", kThemeColour) + ",\n";
  json += member("background_color", kDeskColour) + ",\n";
  json += "  \"icons\": [";
  const char* separator = "\n";
  for (const AppIcon& icon : appIconsOf(page)) {
    json += separator + iconJson(icon);
    separator = ",\n";
  }
  json += "\n  ]\n}\n";
  return json;
}

}  // namespace web
