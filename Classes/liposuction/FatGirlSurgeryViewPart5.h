/*
 * Adds nothing to LiposuctionScene but a constructor with the leg's plan; the base class runs the
 * whole operation.
 */
#pragma once

#include "liposuction/LiposuctionScene.h"

namespace dornquill {

/// The right leg.
class FatGirlSurgeryViewPart5 final : public LiposuctionScene {
 public:
  FatGirlSurgeryViewPart5();
  static std::unique_ptr<FatGirlSurgeryViewPart5> create() { return std::make_unique<FatGirlSurgeryViewPart5>(); }
  static std::unique_ptr<Scene> createScene() { return sceneHolding(create()); }
};

}  // namespace dornquill
