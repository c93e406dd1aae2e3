// A designed window (a layout table) as a window of a page.
#pragma once

#include <string>
#include <string_view>

#include "PageModel.h"
#include "layout/WindowLayout.h"

namespace web {

// The sizes of the pictures the layouts name, read from the files themselves.
class PictureSizes {
 public:
  explicit PictureSizes(std::string assetsDir) : assetsDir_(std::move(assetsDir)) {}
  // Width and height of a PNG or JPEG under assets/, for example "tankcalc/author.png".
  std::pair<int, int> of(std::string_view picture) const;
  // The picture at twice the density ("tankcalc/author@2x.png"), or "" if there is none.
  std::string doubleDensity(std::string_view picture) const;

 private:
  std::string assetsDir_;
};

// The window with every control of its table; DOM ids are the control names,
// after `idPrefix` ("Form2-" where a page holds several windows).
PageWindow pageWindow(const layout::WindowLayout& window, const std::string& idPrefix,
                      const PictureSizes& pictures);

}  // namespace web
