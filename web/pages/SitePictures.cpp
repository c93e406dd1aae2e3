#include "SitePictures.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "AppManifest.h"

namespace web {
namespace {

constexpr std::string_view kAssetsFolder = "assets/";
// The pictures at twice the density, which phones fetch, in fewer bytes.
constexpr std::string_view kConvertedSources[] = {"@2x.jpg", "@2x.png"};
constexpr std::string_view kConverted = "@2x.webp";

}  // namespace

std::string servedPicture(const std::string& picture) {
  for (const std::string_view source : kConvertedSources) {
    if (picture.ends_with(source)) {
      return picture.substr(0, picture.size() - source.size()) + std::string(kConverted);
    }
  }
  return picture;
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
