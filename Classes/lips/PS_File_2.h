#pragma once

#include "common/GameScene.h"

namespace dornquill {

class PS_File_2 final : public GameScene {
 public:
  PS_File_2();
};

}  // namespace dornquill
