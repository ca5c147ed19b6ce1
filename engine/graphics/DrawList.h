#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/graphics/Texture.h"

namespace engine {

/// A rectangle of a texture, or of plain colour, somewhere in the window.
struct Quad {
  Texture* texture = nullptr;  ///< null: plain colour. Valid until the next frame is run
  Rect part;                   ///< what is shown, in the texture's points from its bottom-left corner
  Affine toWindow;             ///< from those points to the window's
  Color color;                 ///< multiplies the texture
  int globalZ = 0;

  Rect windowBox() const { return toWindow(part); }
};

/// Everything that one frame shows, back to front over black.
struct DrawList {
  /// The quads from `first` on make a picture of their own, which is laid over the others at `opacity` (0 to 1).
  struct Overlay {
    std::size_t first = 0;
    float opacity = 1;
  };

  Size window;  ///< the frame that is stretched over the view
  std::vector<Quad> quads;
  std::optional<Overlay> overlay;

  /// Appends a quad, unless nothing of it could be seen, or a damaged file has blown it up beyond all drawing.
  void add(const Quad& quad) {
    constexpr float kLongestSide = 1e7;
    const Rect box = quad.windowBox();
    const bool inWindow = box.right() > 0 && box.top() > 0 && box.x < window.width && box.y < window.height;
    const bool hasSize = box.width > 0 && box.height > 0 && box.width < kLongestSide && box.height < kLongestSide;
    if (inWindow && hasSize && quad.color.a > 0) quads.push_back(quad);
  }
};

}  // namespace engine
