#pragma once

#include "common/GameScene.h"

namespace dornquill {

class FatGirlSurgeryView final : public GameScene {
 public:
  FatGirlSurgeryView();
};

}  // namespace dornquill
