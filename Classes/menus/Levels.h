#pragma once

#include <algorithm>

#include "common/GameState.h"

namespace dornquill {

inline constexpr int kLevelCount = kStoryView;

/// The level of the running view, from 1 to kLevelCount. All views from the story's on belong to the last.
inline int runningLevel() {
  return std::clamp<int>(gameState.Runnnig_View, 1, kLevelCount);
}

}  // namespace dornquill
