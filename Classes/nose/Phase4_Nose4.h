#pragma once

#include "common/GameScene.h"

namespace dornquill {

class Phase4_Nose4 final : public GameScene {
 public:
  Phase4_Nose4();
};

}  // namespace dornquill
