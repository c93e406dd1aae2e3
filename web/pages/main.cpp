// page-generator: writes the pages of the web edition from the window layout
// tables, in every language (SITE_DIR/tankcalc.html, SITE_DIR/en/tankcalc.html),
// and copies the pictures they show, at build time:
//   page-generator ASSETS_DIR SITE_DIR SHEET_DIR [PICTURE_LIST]
// SHEET_DIR gets each page's style sheet as written (NAME.css, importing page.css
// and phone.css), which the build joins and minifies into SITE_DIR. PICTURE_LIST
// gets the site path of every picture copied, one a line.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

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
  if (argc != 4 && argc != 5) {
    std::cerr << "usage: page-generator ASSETS_DIR SITE_DIR SHEET_DIR [PICTURE_LIST]\n";
    return 2;
  }
  const web::PictureSizes pictures(argv[1]);
  const std::string site = argv[2];
  const std::string sheets = argv[3];
  bool ok = true;
  // Each language's pages in its own folder. A page's style sheet is the same in every
  // language (the texts are in the HTML, the geometry is the designed one), so it is
  // written once, and a language whose sheet would differ is a fault.
  std::map<std::string, std::string> styleSheets;
  std::vector<web::Page> pages;  // of the first language: the pictures are the same in all
  for (const texts::Language language : texts::kLanguages) {
    const web::Page languagePages[] = {web::tankcalcPage(pictures, language),
                                       web::coresizerPage(pictures, language)};
    const std::string folder = site + "/" + web::languageFolder(language);
    std::filesystem::create_directories(folder);
    for (const web::Page& page : languagePages) {
      const web::PageFiles files = web::writePage(page);
      ok = writeFile(folder + page.name + ".html", files.html) && ok;
      ok = writeFile(folder + web::manifestFile(page), web::writeManifest(page)) && ok;
      const auto [sheet, first] = styleSheets.emplace(page.name, files.css);
      if (first) {
        std::filesystem::create_directories(sheets);
        ok = writeFile(sheets + "/" + page.name + ".css", files.css) && ok;
      } else if (sheet->second != files.css) {
        std::cerr << "page-generator: " << page.name << ".css differs in "
                  << texts::languageCode(language) << "\n";
        ok = false;
      }
    }
    ok =
        writeFile(folder + "index.html", web::writeIndex(languagePages[0], languagePages[1])) && ok;
    if (pages.empty()) pages.assign(std::begin(languagePages), std::end(languagePages));
  }
  // The pictures the pages show, and no others of assets/.
  std::string pictureList;
  for (const web::Page& page : pages) {
    const std::set<std::string> shown = web::picturesOf(page);
    ok = web::copyPictures(shown, argv[1], site) && ok;
    for (const std::string& picture : shown) pictureList += picture + "\n";
  }
  if (argc == 5) ok = writeFile(argv[4], pictureList) && ok;
  return ok ? 0 : 1;
}
