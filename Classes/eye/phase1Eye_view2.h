#pragma once

#include "surgery/SurgeryScene.h"

namespace dornquill {

/// The close-up that ends level 1: antiseptic, laser and cream along the eyelid, then new lashes for the old.
class phase1Eye_view2 final : public SurgeryScene {
 public:
  phase1Eye_view2();
  static std::unique_ptr<phase1Eye_view2> create() { return std::make_unique<phase1Eye_view2>(); }
  static std::unique_ptr<Scene> scene() { return sceneHolding(create()); }

 private:
  /// Numbered as on the checklist, where the first eye view has 1 to 4.
  enum class Step { Cotton = 5, Laser, Cream, Scissors, Lashes, Done };
  /// How far the laser or the cream has come. The laser waits on the line for a new touch; the cream does not.
  enum class Stroke { OffTheLine, Placed, Drawing };

  static constexpr Vec2 kCreamHome = onPanel(344, 195);
  static constexpr Vec2 kLashesHome = onPanel(640, 100);  ///< where the lashes' own spot in the panel is
  static constexpr int kReturnedZ = 1;                    ///< of an icon that has been dragged
  static constexpr float kGateTime = 0.5f;

  void buildPanel();
  void buildEye();
  void buildTools();

  void onTouchDown(Vec2 point) override;
  void onTouchesMoved(Vec2 point) override;
  void onTouchesEnded(Vec2 point) override;
  /// A lift on the cotton's place in the panel, in any step, clears the hints and sends the cotton home.
  void releaseOnCotton();

  /// What every pick from the panel does.
  void pickUp(std::string_view prompt);
  static void carry(Sprite* tool, Vec2 position);
  /// What every return to the panel does.
  void putBack();
  void hideHints();
  /// Ticks the step off and goes on to the next.
  void finishStep(float rewardWait = 0.3f);

  void pickCotton();
  void dragCotton(Vec2 point);
  void releaseCotton();
  void returnCotton();
  void finishCotton();

  // In EyelidStrokes.cpp
  void pickLaser();
  void dragLaser(Vec2 point);
  void carryLaser(Vec2 point);
  void drawLaser(Vec2 point);
  void releaseLaser(bool wasHeld);
  void returnLaser();
  void finishLaser();
  void pickCream();
  void dragCream(Vec2 point);
  void spreadCream(Vec2 point);
  void releaseCream();
  void returnCream();
  void finishCream();

  void pickScissors();
  void dragScissors(Vec2 point);
  void releaseScissors();
  /// The scissors cut their way along the lashes by themselves.
  void scissor_animation();
  static void stopSound() { audio().stopAllEffects(); }
  void viewPanelScissor();

  void pickLashes();
  void dragLashes(Vec2 point);
  /// The lashes go back only when the finger lifts where it last moved them; elsewhere they stay in hand.
  void releaseLashes(Vec2 point, bool wasHeld);
  /// Whether a lift leaves lashes that have moved in hand: then their badge and ring are all that shows the way on.
  bool keepsLashHints(Vec2 point, bool wasHeld) const;
  void finishLashes();
  void game_complete() { endLevel(nextButton); }

  Step step = Step::Cotton;
  bool held = false;
  Stroke stroke = Stroke::OffTheLine;
  Vec2 markPoint;       ///< the last move that counted for the laser, which ignores a finger to the left of it
  Vec2 creamMarkPoint;  ///< the same for the cream
  Vec2 lashesMovedAt = kLashesHome;  ///< the finger at the last move of the lashes, if they have moved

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
