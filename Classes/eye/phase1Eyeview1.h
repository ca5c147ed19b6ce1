#pragma once

#include "common/GameScene.h"

namespace dornquill {

class phase1Eyeview1 final : public GameScene {
 public:
  phase1Eyeview1();
};

}  // namespace dornquill
