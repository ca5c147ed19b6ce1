#pragma once

#include "common/GameScene.h"

namespace dornquill {

class FatGirlSurgeryViewPart3 final : public GameScene {
 public:
  FatGirlSurgeryViewPart3();
};

}  // namespace dornquill
