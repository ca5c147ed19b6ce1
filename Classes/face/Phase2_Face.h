#pragma once

#include "common/GameScene.h"

namespace dornquill {

class Phase2_Face final : public GameScene {
 public:
  Phase2_Face();
};

}  // namespace dornquill
