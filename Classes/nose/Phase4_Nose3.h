#pragma once

#include "common/GameScene.h"

namespace dornquill {

class Phase4_Nose3 final : public GameScene {
 public:
  Phase4_Nose3();
};

}  // namespace dornquill
