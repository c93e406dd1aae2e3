// page-generator: writes the pages of the web edition from the window layout
// tables, and copies the pictures they show, at build time:
//   page-generator ASSETS_DIR SITE_DIR [PICTURE_LIST]
// PICTURE_LIST gets the site path of every picture copied, one a line.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <string>

#include "AppManifest.h"
#include "CoresizerPage.h"
#include "PageWriter.h"
#include "SitePictures.h"
#include "TankcalcPage.h"

namespace {

bool writeFile(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary);
  out << content;
  out.close();
  if (!out) {
    std::cerr << "page-generator: cannot write " << path << "\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::cerr << "usage: page-generator ASSETS_DIR SITE_DIR [PICTURE_LIST]\n";
    return 2;
  }
  const web::PictureSizes pictures(argv[1]);
  const std::string site = argv[2];
  const web::Page pages[] = {web::tankcalcPage(pictures), web::coresizerPage(pictures)};
  bool ok = true;
  for (const web::Page& page : pages) {
    const web::PageFiles files = web::writePage(page);
    ok = writeFile(site + "/" + page.name + ".html", files.html) && ok;
    ok = writeFile(site + "/" + page.name + ".css", files.css) && ok;
    ok = writeFile(site + "/" + web::manifestFile(page), web::writeManifest(page)) && ok;
  }
  ok = writeFile(site + "/index.html", web::writeIndex(pages[0], pages[1])) && ok;
  // The pictures the pages show, and no others of assets/.
  std::string pictureList;
  for (const web::Page& page : pages) {
    const std::set<std::string> shown = web::picturesOf(page);
    ok = web::copyPictures(shown, argv[1], site) && ok;
    for (const std::string& picture : shown) pictureList += picture + "\n";
  }
  if (argc == 4) ok = writeFile(argv[3], pictureList) && ok;
  return ok ? 0 : 1;
}
