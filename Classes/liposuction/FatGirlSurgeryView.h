#pragma once

#include "liposuction/LiposuctionScene.h"
#include "surgery/PatientFigure.h"

namespace dornquill {

/// The first liposuction scene. It opens with an overview, in which the whole patient is disinfected, numbed and
/// marked, and then closes in on the left side of her stomach.
class FatGirlSurgeryView final : public LiposuctionScene {
 public:
  FatGirlSurgeryView();
  static std::unique_ptr<FatGirlSurgeryView> create() { return std::make_unique<FatGirlSurgeryView>(); }
  static std::unique_ptr<Scene> createScene() { return sceneHolding(create()); }

 private:
  /// The first four have a tool to carry, and are the checklist's entries.
  enum class Step { Swab = 1, Bottle, SoakedSwab, Syringe, Pouring, Injecting, Marking, CloseUp };

  void onTouchDown(Vec2 point) override;
  void onTouchesMoved(Vec2 point) override;
  void ToolTouchEnd() override;

  void Start_Vocal() { audio().playEffect("let's do the surgery.mp3"); }
  void bringTool(Step next, float wait);
  void pickOverviewTool();
  void finishStep(Step finished, Vec2 burst);

  void dragSwab();
  void dragBottle();
  void finishPouring();
  void rubStomach();
  void placeSyringe(Vec2 finger);
  void inject();
  void tapMark(Vec2 point);
  void closeIn();

  PatientFigure* characterLayer = nullptr;
  Sprite* overviewTool = nullptr;  ///< the step's tool
  Sprite* swab = nullptr;
  Step step = Step::Swab;
  std::size_t marksMade = 0;
};

}  // namespace dornquill
