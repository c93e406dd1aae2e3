// The pictures a page shows: its icon, the installed app's icons and the
// pictures and glyphs its layout tables name, each at both densities where it has two, as files of
// the site (under assets/, as under the source's assets/).
#pragma once

#include <set>
#include <string>

#include "PageModel.h"

namespace web {

std::set<std::string> picturesOf(const Page& page);

// The site's name of a picture of assets/: a JPEG at twice the density is served as
// a lossless WebP of its pixels ("assets/coresizer/core-e@2x.webp"), which the
// build writes from it (web/pages/write-lossless-webp.py) at about 60 % of its
// bytes; every other picture is served as it is.
std::string servedPicture(const std::string& picture);

// Copies each picture of `pictures` from ASSETS_DIR (the source's assets/) to the
// same place in SITE_DIR, but the ones the build converts; false, with a line on
// standard error, when one fails.
bool copyPictures(const std::set<std::string>& pictures, const std::string& assetsDir,
                  const std::string& siteDir);

}  // namespace web
