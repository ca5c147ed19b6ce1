#pragma once

#include "common/GameScene.h"

namespace dornquill {

class Level_Screen final : public GameScene {
 public:
  Level_Screen();
};

}  // namespace dornquill
