#pragma once

#include "nose/IndexedToolScene.h"

namespace dornquill {

/// Level 4, third scene: under the x-ray, straighten the bone, treat its crack and lay a support on it.
class Phase4_Nose3 final : public IndexedToolScene {
 public:
  Phase4_Nose3();
  static std::unique_ptr<Phase4_Nose3> create() { return std::make_unique<Phase4_Nose3>(); }
  static std::unique_ptr<Scene> scene() { return sceneHolding(create()); }

 private:
  void CreateTool();

  void onToolDragged(Vec2 point) override;
  void onTouchWhilePlaced(Vec2 point) override;

  void holdBone();
  void straightenBone();
  void applyAntiseptic();
  void placeSupport();
  void ViewComplete();

  ProgressBar* antisepticFill = nullptr;
  Sprite* bone = nullptr;
  /// The arms of the tweezers once they hold the bone. They are its children, so that they turn with it.
  Sprite* rearHolder = nullptr;
  Sprite* frontHolder = nullptr;
};

}  // namespace dornquill
