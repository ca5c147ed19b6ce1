#pragma once

#include "common/GameScene.h"

namespace dornquill {

class after_converstion final : public GameScene {
 public:
  after_converstion();
};

}  // namespace dornquill
