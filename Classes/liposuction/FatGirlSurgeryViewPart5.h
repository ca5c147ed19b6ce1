#pragma once

#include "common/GameScene.h"

namespace dornquill {

class FatGirlSurgeryViewPart5 final : public GameScene {
 public:
  FatGirlSurgeryViewPart5();
};

}  // namespace dornquill
