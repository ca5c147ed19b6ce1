#pragma once

#include "common/GameScene.h"

namespace dornquill {

class ConversationView final : public GameScene {
 public:
  ConversationView();
};

}  // namespace dornquill
