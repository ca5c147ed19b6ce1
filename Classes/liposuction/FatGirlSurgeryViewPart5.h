#pragma once

#include "liposuction/LiposuctionScene.h"

namespace dornquill {

/// The right leg.
class FatGirlSurgeryViewPart5 final : public LiposuctionScene {
 public:
  FatGirlSurgeryViewPart5();
};

}  // namespace dornquill
