#pragma once

#include "common/TopBarScene.h"

namespace dornquill {

class ParticleSetup;

/// The end of level 5: the patient before and after, side by side. It stays until the player leaves.
class BeforeAfterGirlView final : public TopBarScene {
 public:
  BeforeAfterGirlView();
  static std::unique_ptr<BeforeAfterGirlView> create() { return std::make_unique<BeforeAfterGirlView>(); }
  static std::unique_ptr<Scene> createScene() { return sceneHolding(create()); }

 private:
  /// Gives each girl the next link of her chain of animations, unless she has enough still to play.
  void RandomAnimation();
  void ViewComplete(float wait);
  void onKeyReleased(int keyCode) override;

  ParticleSetup* P1ParObj = nullptr;
  Sprite* levelButton = nullptr;
  SkeletonAnimation* fatGirlSkeleton = nullptr;
  SkeletonAnimation* thinGirlSkeleton = nullptr;
};

}  // namespace dornquill
