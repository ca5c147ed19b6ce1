#pragma once

#include "common/GameScene.h"

namespace dornquill {

class FatGirlSurgeryViewPart4 final : public GameScene {
 public:
  FatGirlSurgeryViewPart4();
};

}  // namespace dornquill
