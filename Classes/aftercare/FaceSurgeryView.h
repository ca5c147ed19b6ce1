#pragma once

#include "common/GameScene.h"

namespace dornquill {

class FaceSurgeryView final : public GameScene {
 public:
  FaceSurgeryView();
};

}  // namespace dornquill
