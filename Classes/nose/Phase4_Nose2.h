#pragma once

#include "nose/IndexedToolScene.h"

namespace dornquill {

/// Level 4, second scene: clean the nose, cut along the line and spread the cut with the two halves of the scissors.
class Phase4_Nose2 final : public IndexedToolScene {
 public:
  Phase4_Nose2();
  static std::unique_ptr<Phase4_Nose2> create() { return std::make_unique<Phase4_Nose2>(); }
  static std::unique_ptr<Scene> scene() { return sceneHolding(create()); }

 private:
  void CreateTool();

  void StartTool(Vec2 point) override;
  void onToolDragged(Vec2 point) override;
  void onTouchWhilePlaced(Vec2 point) override;
  void onTouchesMoved(Vec2 point) override;
  void onLift() override;

  void rubCotton();

  void placeKnife(Vec2 point);
  void guideKnife(float fingerY);
  void cut(float fingerY);

  void placeLeftHalf();
  void placeRightHalf();
  void widenCut();
  void ViewComplete();

  bool leftHalfPickedBefore = false;

  Sprite* targetLine = nullptr;
  Sprite* cleanOverlay = nullptr;
  ProgressBar* cutBar = nullptr;
  Sprite* widenedScar = nullptr;
  Sprite* leftBlade = nullptr;
  Sprite* rightBlade = nullptr;
  Sprite* knifeProbe = nullptr;
};

}  // namespace dornquill
