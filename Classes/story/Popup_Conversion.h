#pragma once

#include "common/GameScene.h"

namespace dornquill {

class Popup_Conversion final : public GameScene {
 public:
  Popup_Conversion();
};

}  // namespace dornquill
