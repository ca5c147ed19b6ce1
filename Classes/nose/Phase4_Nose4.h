#pragma once

#include <vector>

#include "nose/IndexedToolScene.h"

namespace dornquill {

/// Level 4, last scene: five stitches, cream, a piece of cotton and two bandaids.
class Phase4_Nose4 final : public IndexedToolScene {
 public:
  Phase4_Nose4();
  static std::unique_ptr<Phase4_Nose4> create() { return std::make_unique<Phase4_Nose4>(); }
  static std::unique_ptr<Scene> scene() { return sceneHolding(create()); }

 private:
  void CreateTool();

  void StartTool(Vec2 point) override;
  void EndTool() override;
  void ShowHint() override;
  void onToolDragged(Vec2 point) override;
  void onTouchWhilePlaced(Vec2 point) override;

  void placeNeedle();
  void awaitStitch();
  void Stiche();
  void StichComplete();

  void applyCream();
  void placeCottonPiece();
  void placeBandaid();
  void ViewComplete();

  int stitchCount = 0;
  int bandaidCount = 0;

  Sprite* scarPicture = nullptr;
  std::vector<Sprite*> knots;
  ProgressBar* creamBar = nullptr;
  /// These are hidden while they are targets, and then show what has been laid there.
  Sprite* cottonTarget = nullptr;
  std::vector<Sprite*> bandaidTargets;
};

}  // namespace dornquill
