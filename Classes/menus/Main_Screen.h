#pragma once

#include "common/GameScene.h"

namespace dornquill {

class Main_Screen final : public GameScene {
 public:
  Main_Screen();
};

}  // namespace dornquill
