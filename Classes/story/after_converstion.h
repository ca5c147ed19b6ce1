#pragma once

#include "story/StoryCardScene.h"

namespace dornquill {

/// The card after the dialogue, which asks the player to be the first girl's surgeon.
class after_converstion final : public StoryCardScene {
 public:
  after_converstion();
  static std::unique_ptr<after_converstion> create() { return std::make_unique<after_converstion>(); }
  static std::unique_ptr<Scene> createScene() { return sceneHolding(create()); }
};

}  // namespace dornquill
