#pragma once

#include "common/GameScene.h"

namespace dornquill {

class Doctor_Screen final : public GameScene {
 public:
  Doctor_Screen();
};

}  // namespace dornquill
