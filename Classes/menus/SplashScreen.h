#pragma once

#include "common/GameScene.h"

namespace dornquill {

/// Shown until the host has mounted the content.
class SplashScreen final : public GameScene {
 public:
  SplashScreen();

 private:
  void CheckOBB();
  void RunMyScene();
};

}  // namespace dornquill
