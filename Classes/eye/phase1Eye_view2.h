#pragma once

#include "common/GameScene.h"

namespace dornquill {

class phase1Eye_view2 final : public GameScene {
 public:
  phase1Eye_view2();
};

}  // namespace dornquill
