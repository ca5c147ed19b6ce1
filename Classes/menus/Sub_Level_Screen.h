#pragma once

#include "common/GameScene.h"

namespace dornquill {

class Sub_Level_Screen final : public GameScene {
 public:
  Sub_Level_Screen();
};

}  // namespace dornquill
