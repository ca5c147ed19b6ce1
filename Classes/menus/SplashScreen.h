#pragma once

#include "common/GameScene.h"

namespace dornquill {

/// Shown until the host has mounted the content.
class SplashScreen final : public GameScene {
 public:
  SplashScreen();
  static std::unique_ptr<SplashScreen> create() { return std::make_unique<SplashScreen>(); }
  static std::unique_ptr<Scene> createScene() { return sceneHolding(create()); }

 private:
  void CheckOBB();
  void RunMyScene();
};

}  // namespace dornquill
