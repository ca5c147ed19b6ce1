#pragma once

#include "common/GameScene.h"

namespace dornquill {

class Ps_lips_File final : public GameScene {
 public:
  Ps_lips_File();
};

}  // namespace dornquill
