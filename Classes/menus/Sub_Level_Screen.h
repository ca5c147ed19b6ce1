#pragma once

#include "common/GameScene.h"

namespace dornquill {

/// The story picture of the chosen level. It starts the level at a tap, or by itself after a while.
class Sub_Level_Screen final : public GameScene {
 public:
  Sub_Level_Screen();
  static std::unique_ptr<Sub_Level_Screen> create() { return std::make_unique<Sub_Level_Screen>(); }
  static std::unique_ptr<Scene> createScene() { return sceneHolding(create()); }

 private:
  bool onTouchesBegan(Vec2 point) override;
  /// Starts the level in a shower of confetti.
  void navigation_Method(Passage passage, float wait);

  Sprite* storyPicture = nullptr;
};

}  // namespace dornquill
