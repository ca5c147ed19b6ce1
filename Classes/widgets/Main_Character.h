#pragma once

#include <array>

#include "common/EngineKit.h"

namespace dornquill {

/// The patient of levels 1 to 4. She breathes, blinks, follows the finger with her eyes and gets bored when left alone.
class Main_Character final : public Layer {
 public:
  Main_Character();
  static std::unique_ptr<Main_Character> create() { return std::make_unique<Main_Character>(); }

  /// Shuts her eyes. From then on she neither blinks nor looks around by herself.
  void Sleeping_Expression();
  void eyes_open();
  /// Opens her eyes and has her blink again.
  void startBlinking();
  /// She looks down.
  void Sad_Expression();
  /// She looks straight ahead.
  void Normal_Expression();
  /// A glance to one side, if she is at leisure.
  void Idle_Expression();

 private:
  struct EyeBall {
    Sprite* sprite = nullptr;
    Vec2 rest;
  };

  bool onTouchesBegan(Vec2 point) override;
  void onTouchesMoved(Vec2 point) override;
  void onTouchesEnded(Vec2 point) override;

  /// Builds the face.
  void Character_Boy();
  void Breathing();
  /// Counts the seconds without a touch, up to boredom.
  void Clock();
  void ResetToNormal() { idleAllowed = true; }
  void setEyesShut(bool shut);
  void look(Vec2 offset);

  Layer* eyeLayer = nullptr;
  Layer* featureLayer = nullptr;
  std::array<EyeBall, 2> eyeBalls;
  Sprite* eyeLash = nullptr;
  Sprite* closedEyes = nullptr;
  int clockTicks = 0;
  bool sleeping = false;
  bool idleAllowed = true;
};

}  // namespace dornquill
