/*
 * A scene that adds only its constructor: the plan is set there, and touches and tools stay with
 * LiposuctionScene.
 */
#pragma once

#include "liposuction/LiposuctionScene.h"

namespace dornquill {

/// The right arm.
class FatGirlSurgeryViewPart3 final : public LiposuctionScene {
 public:
  FatGirlSurgeryViewPart3();
  static std::unique_ptr<FatGirlSurgeryViewPart3> create() { return std::make_unique<FatGirlSurgeryViewPart3>(); }
  static std::unique_ptr<Scene> createScene() { return sceneHolding(create()); }
};

}  // namespace dornquill
