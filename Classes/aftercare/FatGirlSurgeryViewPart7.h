#pragma once

#include "common/GameScene.h"

namespace dornquill {

class FatGirlSurgeryViewPart7 final : public GameScene {
 public:
  FatGirlSurgeryViewPart7();
};

}  // namespace dornquill
