#pragma once

#include <optional>
#include <string>

#include "engine/graphics/Graphics.h"
#include "engine/sdl/Sdl.h"

namespace engine::sdl {

/// Sets a text, at one pixel to the point. Throws FileError if the font is of no use. Any thread may call it; calls
/// take turns, as the font library is not made for two threads at once.
Surface setText(const std::string& text, const TextStyle& style, const std::string& fontPath);
/// Throws FileError if the font is of no use.
void checkFont(const std::string& fontPath);
/// The size of the text's surface, if it can be told without setting the text: that of the style's box.
std::optional<Size> textSize(const TextStyle& style);

}  // namespace engine::sdl
