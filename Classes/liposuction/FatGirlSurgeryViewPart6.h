#pragma once

#include "common/GameScene.h"

namespace dornquill {

class FatGirlSurgeryViewPart6 final : public GameScene {
 public:
  FatGirlSurgeryViewPart6();
};

}  // namespace dornquill
