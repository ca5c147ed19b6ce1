#pragma once

#include "common/GameScene.h"

namespace dornquill {

class Phase3_Lips1 final : public GameScene {
 public:
  Phase3_Lips1();
};

}  // namespace dornquill
