#pragma once

#include "common/EngineKit.h"

namespace dornquill {

/// The hand that bobs beside the tool to use next.
class PanelHand final : public Sprite {
 public:
  /// It moves by `offset` in `seconds`, and back in half a second.
  struct Bob {
    Vec2 offset;
    float seconds = 0.7f;
  };

  /// The bobs of levels 1 and 2, and of levels 3 and 4.
  static constexpr Bob kWideBob{{0, -20}, 0.7f};
  static constexpr Bob kSlightBob{{0, -5}, 0.7f};
  /// Turned so that the finger points down at the panel.
  static constexpr float kWideBobRotation = 220;
  static constexpr float kSlightBobRotation = -130;

  PanelHand(Vec2 position, float rotation, Bob firstBob);

  /// Shows the hand at a new place and starts its bob afresh.
  void pointFrom(Vec2 position);
  void setBob(Bob newBob) { bob = newBob; }

 private:
  Bob bob;
};

}  // namespace dornquill
