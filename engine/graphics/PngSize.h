#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace engine {

/// A PNG file's size, without decoding it. Throws FileError if the file does not begin and end as a PNG.
Size readPngSize(const std::string& path);

}  // namespace engine
