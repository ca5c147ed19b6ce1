#pragma once

#include "liposuction/LiposuctionScene.h"

namespace dornquill {

/// The left arm: the mirror image of the right.
class FatGirlSurgeryViewPart4 final : public LiposuctionScene {
 public:
  FatGirlSurgeryViewPart4();
};

}  // namespace dornquill
