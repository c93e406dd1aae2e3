// page-generator: writes the pages of the web edition from the window layout
// tables, and copies the pictures they show, at build time:
//   page-generator ASSETS_DIR SITE_DIR
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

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
  if (argc != 3) {
    std::cerr << "usage: page-generator ASSETS_DIR SITE_DIR\n";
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
  }
  ok = writeFile(site + "/index.html", web::writeIndex(pages[0], pages[1])) && ok;
  // The pictures the pages show, and no others of assets/.
  for (const web::Page& page : pages) {
    ok = web::copyPictures(web::picturesOf(page), argv[1], site) && ok;
  }
  return ok ? 0 : 1;
}
