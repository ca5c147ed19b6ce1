#pragma once

#include "liposuction/LiposuctionScene.h"

namespace dornquill {

/// The left arm: the mirror image of the right.
class FatGirlSurgeryViewPart4 final : public LiposuctionScene {
 public:
  FatGirlSurgeryViewPart4();
  static std::unique_ptr<FatGirlSurgeryViewPart4> create() { return std::make_unique<FatGirlSurgeryViewPart4>(); }
  static std::unique_ptr<Scene> createScene() { return sceneHolding(create()); }
};

}  // namespace dornquill
