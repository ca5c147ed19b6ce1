#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "common/SceneId.h"
#include "tools/harness/Player.h"

/// The places where a step waits for the child after an interruption, each with the hint that must show there.
namespace dornquill {

/// Which hint shows the way on, and what it must start on or point at. A tool that pulses alone shows it by its pulse,
/// with no hand beside it.
enum class Shows { SlideFromIt, HandAtIt, TapsOnIt, ArrowAtIt, PulsesAlone };

struct Wait {
  std::string_view name;
  SceneId scene;
  /// From the scene's start, once its tools have popped in, by touches. Throws where the game does not get there.
  std::function<void(Player&)> reach;
  Shows shows;
  std::string_view picture;
  SceneId after;  ///< where the walkthrough gets to from there
};

/// How long a scene's tools take to pop in, before a wait is reached.
inline constexpr double kPopInTime = 1.5;

/// How far beside a picture a turned hand's fingertip may be and still point at it.
inline constexpr float kBeside = 40;

/// How far a point is from a box; nothing inside it.
float distanceToBox(Vec2 point, const Rect& box);

/// Every such place, in the order of the game.
const std::vector<Wait>& waits();

}  // namespace dornquill
