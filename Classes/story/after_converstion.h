#pragma once

#include "story/StoryCardScene.h"

namespace dornquill {

/// The card after the dialogue, which asks the player to be the first girl's surgeon.
class after_converstion final : public StoryCardScene {
 public:
  after_converstion();
};

}  // namespace dornquill
