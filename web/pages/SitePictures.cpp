#include "SitePictures.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "AppManifest.h"

namespace web {
namespace {

constexpr std::string_view kAssetsFolder = "assets/";
constexpr std::string_view kConvertedJpeg = "@2x.jpg";
constexpr std::string_view kConverted = "@2x.webp";

}  // namespace

std::string servedPicture(const std::string& picture) {
  if (!picture.ends_with(kConvertedJpeg)) return picture;
  return picture.substr(0, picture.size() - kConvertedJpeg.size()) + std::string(kConverted);
}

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
    if (picture.ends_with(kConverted)) continue;  // written by the build from its JPEG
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
