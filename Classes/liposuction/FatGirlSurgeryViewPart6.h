#pragma once

#include "liposuction/LiposuctionScene.h"

namespace dornquill {

/// The left leg: the mirror image of the right.
class FatGirlSurgeryViewPart6 final : public LiposuctionScene {
 public:
  FatGirlSurgeryViewPart6();
  static std::unique_ptr<FatGirlSurgeryViewPart6> create() { return std::make_unique<FatGirlSurgeryViewPart6>(); }
  static std::unique_ptr<Scene> createScene() { return sceneHolding(create()); }
};

}  // namespace dornquill
