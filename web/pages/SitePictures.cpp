#include "SitePictures.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "AppManifest.h"

namespace web {
namespace {

constexpr std::string_view kAssetsFolder = "assets/";

}  // namespace

std::set<std::string> picturesOf(const Page& page) {
  std::set<std::string> pictures;
  for (const std::string* icon : {&page.icon, &page.icon2x}) {
    if (!icon->empty()) pictures.insert(*icon);
  }
  for (const AppIcon& icon : appIconsOf(page)) pictures.insert(icon.file);
  for (const PageWindow& window : page.windows) {
    for (const PageControl& control : window.controls) {
      for (const std::string* picture : {&control.picture, &control.picture2x}) {
        if (!picture->empty()) pictures.insert(*picture);
      }
    }
  }
  return pictures;
}

bool copyPictures(const std::set<std::string>& pictures, const std::string& assetsDir,
                  const std::string& siteDir) {
  bool ok = true;
  for (const std::string& picture : pictures) {
    const std::string from = assetsDir + "/" + picture.substr(kAssetsFolder.size());
    const std::filesystem::path to = siteDir + "/" + picture;
    std::error_code error;
    std::filesystem::create_directories(to.parent_path(), error);
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary);
    out << in.rdbuf();
    out.close();
    if (!picture.starts_with(kAssetsFolder) || !in || !out) {
      std::cerr << "page-generator: cannot copy " << from << " to " << to.string() << "\n";
      ok = false;
    }
  }
  return ok;
}

}  // namespace web
