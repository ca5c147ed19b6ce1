#pragma once

#include "common/GameScene.h"

namespace dornquill {

class Phase4_Nose1 final : public GameScene {
 public:
  Phase4_Nose1();
};

}  // namespace dornquill
