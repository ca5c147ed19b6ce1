#pragma once

#include <array>
#include <span>
#include <string_view>

#include "widgets/HintAnimation.h"

// What differs from one treated place to another. A `target` is what a carried tool, or its tip, has to meet; a `rest`
// is where the tool then lies; a `burst` is where the reward shows.

namespace dornquill {

/// The tools that treat a site, in their order.
enum class Tool { Syringe, Scalpel, Suction, Cotton, Lotion, Needle, FirstBandage, SecondBandage };
inline constexpr std::size_t kToolCount = 8;

struct Arrow {
  Vec2 place;
  float rotation = 0;
  Direction bob = Direction::Down;
};

constexpr Arrow arrowDown(float x, float y) {
  return {{x, y}, 0, Direction::Down};
}
constexpr Arrow arrowRight(float x, float y) {
  return {{x, y}, -90, Direction::Right};
}
constexpr Arrow arrowLeft(float x, float y) {
  return {{x, y}, 90, Direction::Left};
}

struct PlacedPicture {
  std::string_view picture;
  Vec2 place;
};

/// The tap on the body that brings the first tool.
struct Entry {
  Vec2 hand;
  float handWait = 0.3f;
  Rect target;
  float toolWait = 0.2f;
};

struct Injection {
  Rect target;
  Vec2 rest;
  Vec2 hand;  ///< blinks on the plunger
  Vec2 burst;
  float exitTime = 0.5f;
};

struct Cut {
  Rect target;
  Vec2 rest;
  Vec2 slideFrom;
  Vec2 slideTo;
  Vec2 burst;
  bool armingHidesSlide = false;
};

struct Suction {
  Rect target;
  Vec2 wandShift;           ///< from where the machine's pictures have the wand
  PlacedPicture skinPatch;  ///< hides the wand's tip
  Vec2 burst;
};

struct Rubbing {
  Rect cottonTarget;
  Rect lotionTarget;
  Vec2 burst;
};

/// The side of the square that stands in for the tip of the syringe or the needle.
inline constexpr float kTipSide = 10;

struct Stitching {
  Vec2 needleFromFinger{-50, 50};
  Vec2 tipFromFinger{-140, 0};
  float tipSide = kTipSide;
  Rect target;
  Vec2 rest;
  Vec2 hand;
  Vec2 lift;  ///< the needle's jump after each swing
  Vec2 burst;
};

struct Dressing {
  Rect target;
  Vec2 rest;
  Vec2 burst;
  std::string_view firstPicture = "ph5_tool_use10.png";
  std::string_view secondPicture = "ph5_tool_use11_2.png";
  bool removesStitches = false;
};

/// The pictures of a wound, and the ways along which it is opened and closed.
struct WoundPlan {
  PlacedPicture line;
  PlacedPicture opening;
  PlacedPicture cover;
  float rotation = 0;  ///< of these three, and of the bandages
  bool coverOverStitches = false;
  bool lineGoesAtFirstCut = false;
  std::span<const Vec2> cutPath;
  float cutStep = 0;  ///< per cent of the opening for each point of the path
  std::span<const Vec2> stitchPoints;
  float stitchStep = 10;
};

struct Site {
  Entry entry;
  std::array<Arrow, kToolCount> arrows;  ///< by Tool: where to take it
  WoundPlan wound;
  Injection injection;
  Cut cut;
  Suction suction;
  Rubbing rubbing;
  Stitching stitching;
  Dressing dressing;
};

/// Each serves one side of the body as drawn, and the other in a mirrored scene.
extern const Site kUpperStomach;
extern const Site kLowerStomach;
extern const Site kHand;
extern const Site kLeg;

}  // namespace dornquill
