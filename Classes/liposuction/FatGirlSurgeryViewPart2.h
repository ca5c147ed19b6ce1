#pragma once

#include "common/GameScene.h"

namespace dornquill {

class FatGirlSurgeryViewPart2 final : public GameScene {
 public:
  FatGirlSurgeryViewPart2();
};

}  // namespace dornquill
