#pragma once

#include <string>

#include "engine/graphics/Graphics.h"
#include "engine/sdl/Sdl.h"

namespace engine::sdl {

/// Sets a text, at one pixel to the point. Throws FileError if the font is of no use.
Surface setText(const std::string& text, const TextStyle& style, const std::string& fontPath);

}  // namespace engine::sdl
