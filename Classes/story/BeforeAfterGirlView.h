#pragma once

#include "common/GameScene.h"

namespace dornquill {

class BeforeAfterGirlView final : public GameScene {
 public:
  BeforeAfterGirlView();
};

}  // namespace dornquill
