#pragma once

#include "common/GameScene.h"

namespace dornquill {

class Phase4_Nose2 final : public GameScene {
 public:
  Phase4_Nose2();
};

}  // namespace dornquill
