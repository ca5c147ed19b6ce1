#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/skeleton/Timeline.h"

namespace engine {

/// Where something lies in a bone's frame.
struct Placement {
  Vec2 position;
  float rotation = 0;  ///< clockwise degrees
  Vec2 scale{1, 1};

  Affine map() const { return Affine::placing(position, rotation, scale); }
};

/// A figure as its files describe it (see docs/figures.md), with names resolved to indices. It never changes once read.
struct SkeletonData {
  /// One of a slot's pictures, or none.
  using PictureIndex = std::optional<std::size_t>;

  struct Bone {
    std::string name;
    std::optional<std::size_t> parent;  ///< stands earlier in the list
    Placement rest;
  };

  struct Picture {
    std::string name;
    Rect part;      ///< of the page, from its bottom-left corner
    Affine toBone;  ///< from the page's frame
  };

  struct Slot {
    std::string name;
    std::size_t bone = 0;
    std::vector<Picture> pictures;
    PictureIndex restPicture;
    Color restColor;
  };

  struct BoneKeys {
    std::size_t bone = 0;
    Timeline<Vec2> move;
    Timeline<float> rotate;
    Timeline<Vec2> scale;
  };

  struct SlotKeys {
    std::size_t slot = 0;
    Timeline<PictureIndex> picture;
    Timeline<Color> color;
  };

  struct Animation {
    float duration = 0;  ///< seconds, above 0
    std::vector<BoneKeys> bones;
    std::vector<SlotKeys> slots;
  };

  TexturePtr page;
  float scale = 1;  ///< of the whole figure
  std::vector<Bone> bones;
  std::vector<Slot> slots;  ///< back to front
  std::map<std::string, Animation, std::less<>> animations;
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

}  // namespace engine
