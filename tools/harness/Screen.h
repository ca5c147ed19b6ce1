#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Layout.h"

/// What a player sees in the window of the running game.
namespace dornquill {

/// A picture or a text that is drawn now.
struct Seen {
  std::string name;  ///< the picture's file, or the text's words
  bool isText = false;
  Rect box;  ///< in the window
  int opacity = 0;
  Size size;
  Affine toWindow;

  Vec2 centre() const { return box.centre(); }
  /// Where a pixel of the picture, counted from its top left, is in the window.
  Vec2 pixel(Vec2 fromTopLeft) const { return toWindow(Vec2{fromTopLeft.x, size.height - fromTopLeft.y}); }
};

/// Everything, back to front.
std::vector<Seen> seeAll();
/// Every copy of one picture, back to front.
std::vector<Seen> seeAll(std::string_view name);
/// The front-most copy of one picture.
std::optional<Seen> see(std::string_view name);

/// Where a place in a scene's squeezed layer is in the window.
constexpr Vec2 inWindow(Vec2 place) {
  return {place.x, kCentre.y + (place.y - kCentre.y) * kSceneSqueeze};
}

}  // namespace dornquill
