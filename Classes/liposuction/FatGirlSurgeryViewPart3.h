#pragma once

#include "liposuction/LiposuctionScene.h"

namespace dornquill {

/// The right arm.
class FatGirlSurgeryViewPart3 final : public LiposuctionScene {
 public:
  FatGirlSurgeryViewPart3();
};

}  // namespace dornquill
