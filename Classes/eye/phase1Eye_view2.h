#pragma once

#include "surgery/SurgeryScene.h"

namespace dornquill {

/// The close-up that ends level 1: antiseptic, laser and cream along the eyelid, then new lashes for the old.
class phase1Eye_view2 final : public SurgeryScene {
 public:
  phase1Eye_view2();

 private:
  /// Numbered as on the checklist, where the first eye view has 1 to 4.
  enum class Step { Cotton = 5, Laser, Cream, Scissors, Lashes, Done };
  /// How far the laser or the cream has come. The laser waits on the line for a new touch; the cream does not.
  enum class Stroke { OffTheLine, Placed, Drawing };

  void buildPanel();
  void buildEye();
  void buildTools();

  void onTouchDown(Vec2 point) override;
  void onTouchesMoved(Vec2 point) override;
  void onTouchesEnded(Vec2 point) override;

  /// What every pick from the panel does.
  void pickUp(std::string_view prompt);
  /// What every return to the panel does.
  void putBack();
  void hideHints();
  /// Ticks the step off and goes on to the next.
  void finishStep(float rewardWait = 0.3f);

  void pickCotton();
  void dragCotton(Vec2 point);
  void releaseCotton(Vec2 point);
  void returnCotton();
  void finishCotton();

  void pickLaser();
  void dragLaser(Vec2 point);
  void carryLaser(Vec2 point);
  void drawLaser(float x);
  void releaseLaser(bool wasHeld);
  void returnLaser();
  void finishLaser();

  void pickCream();
  void dragCream(Vec2 point);
  void spreadCream(float x);
  void releaseCream();
  void returnCream();
  void finishCream();

  void pickScissors();
  void dragScissors(Vec2 point);
  void releaseScissors();
  /// The scissors cut their way along the lashes by themselves.
  void scissor_animation();
  void viewPanelScissor();

  void pickLashes();
  void dragLashes(Vec2 point);
  void releaseLashes();
  void finishLashes();
  void game_complete() { endLevel(nextButton); }

  Step step = Step::Cotton;
  bool held = false;
  Stroke stroke = Stroke::OffTheLine;
  float strokeX = 0;  ///< of the last move that counted; the tool ignores a finger to the left of it

  Sprite* nextButton = nullptr;
  Sprite* cottonIcon = nullptr;  ///< is dragged itself
  Sprite* laserIcon = nullptr;
  Sprite* creamIcon = nullptr;  ///< is dragged itself
  Sprite* scissorsIcon = nullptr;
  Sprite* lashBox = nullptr;

  Sprite* laser = nullptr;
  Sprite* laserTip = nullptr;
  Sprite* scissors = nullptr;
  Sprite* newLashes = nullptr;

  Sprite* eyelashes = nullptr;
  Sprite* injuryLine = nullptr;
  Sprite* antisepticLine = nullptr;
  ProgressBar* laserBar = nullptr;
  ProgressBar* creamBar = nullptr;
  ParticleSystem* fallingLashes = nullptr;  ///< null until the cut
};

}  // namespace dornquill
