// The page of coresizer: its one window, from its layout table.
#pragma once

#include "LayoutWindow.h"
#include "PageModel.h"

namespace web {

Page coresizerPage(const PictureSizes& pictures, texts::Language language);

}  // namespace web
