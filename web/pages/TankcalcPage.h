// The page of tankcalc: the launcher Form1 and the five dialogs, from their layout tables,
// with the texts of `language`.
#pragma once

#include "LayoutWindow.h"
#include "PageModel.h"

namespace web {

Page tankcalcPage(const PictureSizes& pictures, texts::Language language);

}  // namespace web
