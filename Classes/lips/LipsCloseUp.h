#pragma once

#include "surgery/SurgeryScene.h"

namespace dornquill {

/// What the two close-ups of the lips share: the draped face, the panel and a top bar that answers even while hidden.
class LipsCloseUp : public SurgeryScene {
 protected:
  static constexpr int kDimmed = 100;
  static constexpr Vec2 kLips{411, 492};
  /// Where the cut lies once the lips are full.
  static constexpr Vec2 kCutOnFullLips{396, 476};
  /// A dragged tool rides above the finger, so that the finger does not cover it.
  static constexpr Vec2 kAboveFinger{0, 50};

  /// A place on the panel, which the tall layout lowers less here than in other scenes.
  static constexpr Vec2 onHighPanel(float x, float y) { return {x, y - I5_Height}; }

  LipsCloseUp(SceneId id, OverlayZ z, int boardZ);

  Sprite* nextButton = nullptr;
};

}  // namespace dornquill
