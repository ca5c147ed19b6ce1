#pragma once

#include "common/EngineKit.h"
#include "common/GameState.h"

namespace dornquill {

/// The frame that every place in the game is given in.
inline constexpr Size kDesignSize{768, 1024};
inline constexpr Vec2 kCentre = kDesignSize.centre();

/// The tall layout squeezes a scene, so that y is seen from -128 to 1152, and stretches its background to match.
inline constexpr float kSceneSqueeze = isIphone5 ? 0.8f : 1;
inline constexpr float kBackgroundStretch = isIphone5 ? 1.3f : 1;

inline constexpr float kTopBarY = kDesignSize.height - 60 + I5_Height * 2.9f;

/// A place on the tool panel, which the tall layout lowers.
constexpr Vec2 onPanel(float x, float y) {
  return {x, y - I5_Height * 2.8f};
}

/// Where sprites wait while they are out of use.
inline constexpr Vec2 kParked{100000, 100000};

}  // namespace dornquill
