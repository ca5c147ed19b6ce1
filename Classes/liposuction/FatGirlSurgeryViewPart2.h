#pragma once

#include "liposuction/LiposuctionScene.h"

namespace dornquill {

/// The right side of the stomach, upper and lower area: the mirror image of the left.
class FatGirlSurgeryViewPart2 final : public LiposuctionScene {
 public:
  FatGirlSurgeryViewPart2();
  static std::unique_ptr<FatGirlSurgeryViewPart2> create() { return std::make_unique<FatGirlSurgeryViewPart2>(); }
  static std::unique_ptr<Scene> createScene() { return sceneHolding(create()); }
};

}  // namespace dornquill
