#pragma once

#include "liposuction/LiposuctionScene.h"

namespace dornquill {

/// The left leg: the mirror image of the right.
class FatGirlSurgeryViewPart6 final : public LiposuctionScene {
 public:
  FatGirlSurgeryViewPart6();
};

}  // namespace dornquill
