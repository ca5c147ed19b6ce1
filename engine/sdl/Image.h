#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/sdl/Sdl.h"

namespace engine::sdl {

/// The part of a picture that is worth drawing, ready for smooth filtering.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;  ///< row by row from the top; none if the picture is wholly transparent
  Rect area;                  ///< what the pixels cover, in the picture's points from its bottom-left corner
  bool opaque = false;

  std::size_t bytes() const { return pixels.size() * sizeof(Color); }
};

/// Throws FileError.
Surface decodePng(const std::string& path);
/// The bytes of a PNG file. Throws FileError.
std::string encodePng(SDL_Surface& surface);

/// A surface without its transparent margins.
Image trimmed(Surface surface);
/// The same area with half as many pixels each way.
Image halved(const Image& image);

}  // namespace engine::sdl
