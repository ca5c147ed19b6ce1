#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/skeleton/SkeletonData.h"

/// The readers of a figure's two files. Both throw FileError if the text is malformed or absurd.
namespace engine {

/// A picture, and where the pieces of a figure lie on it.
struct Atlas {
  TexturePtr page;                      ///< null, after a warning, if it could not be loaded; there are no regions then
  std::map<std::string, Rect> regions;  ///< from the page's bottom-left corner
};

/// Reads the text of an ".atlas" file, and takes its page from the texture cache.
Atlas readAtlas(std::string_view text);
/// Reads the text of a ".json" file.
SkeletonDataPtr readSkeleton(std::string_view text, const Atlas& atlas, float scale);

}  // namespace engine
