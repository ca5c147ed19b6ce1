#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "common/EngineKit.h"

/// The head bandage as tables: its strips, and the passes of the roll that lay them and take them up again.
namespace dornquill {

struct Strip {
  std::string_view picture;
  Vec2 place;
  Reveal reveal = Reveal::FromLeft;
  int z = 2;
};

/// In the order in which they are laid. They come off in the opposite order.
inline constexpr auto kStrips = std::to_array<Strip>({
    {"ph6_faceBandage1_1.png", {374, 432}, Reveal::FromTop, 0},
    {"ph6_faceBandage1_2.png", {374, 432}},
    {"ph6_faceBandage1_3.png", {374, 432}, Reveal::FromBottom, 0},
    {"ph6_faceBandage2.png", {393, 912}},
    {"ph6_faceBandage3.png", {394, 819}},
    {"ph6_faceBandage4.png", {377, 743}},
    {"ph6_faceBandage5.png", {415, 650}},
    {"ph6_faceBandage6.png", {382, 545}},
    {"ph6_faceBandage7.png", {381, 679}},
});

/// How many strips and turns a pass has, and the seconds that its parts take.
struct Pace {
  std::size_t strips = 0;
  float stripTime = 0;
  float pathTime = 0;
  std::size_t turns = 0;
  float turnTime = 0;
  float rest = 0;      ///< after the last turn
  float hintWait = 0;  ///< from the tap to the hint for the next
};

inline constexpr Pace kAcross{
    .strips = 1, .stripTime = 1.0f, .pathTime = 0.8f, .turns = 2, .turnTime = 0.5f, .rest = 0.3f, .hintWait = 1.5f};
inline constexpr Pace kRoundTheJaw{
    .strips = 3, .stripTime = 0.7f, .pathTime = 1.4f, .turns = 3, .turnTime = 0.42f, .rest = 0.5f, .hintWait = 1.8f};
/// Seconds from one strip of a pass to the next.
inline constexpr float kStripStagger = 0.5f;

/// The control points of a cubic Bezier curve.
struct Curve {
  Vec2 first;
  Vec2 second;
};

/// The way of the roll after one tap.
struct Pass {
  Vec2 start;  ///< where the roll waits for the tap
  float rotation = 0;
  Vec2 hint;
  std::optional<Curve> curve;  ///< none for a straight line
  Vec2 end;
  std::array<float, 3> turns{};  ///< the rotations that the roll takes, one after another
  Pace pace = kAcross;
};

inline constexpr auto kWraps = std::to_array<Pass>({
    {{60, 593}, 70, {50, 603.85f}, Curve{{60, 593}, {369, 0}}, {672, 520}, {0, -50, -90}, kRoundTheJaw},
    {{101, 812}, -40, {97.47f, 803.52f}, Curve{{100, 812}, {374, 1050}}, {586, 887}, {0, 30}},
    {{88, 814}, -30, {85.49f, 835.47f}, Curve{{88, 814}, {395, 950}}, {656, 791}, {0, 20}},
    {{67, 717}, -30, {63.53f, 703.69f}, Curve{{67, 717}, {398, 870}}, {693, 697}, {0, 30}},
    {{175, 740}, -20, {166.36f, 727.65f}, Curve{{175, 740}, {426, 760}}, {697, 596}, {0, 30}},
    {{60, 550}, 0, {41.56f, 541.95f}, std::nullopt, {696, 531}, {0, 0}},
    {{58, 668}, -30, {50.55f, 648.78f}, Curve{{58, 668}, {379, 757}}, {698, 690}, {0, -10}},
});

inline constexpr auto kUnwraps = std::to_array<Pass>({
    {{698, 690}, -8, {690.5f, 706.68f}, Curve{{698, 690}, {379, 757}}, {58, 668}, {0, -30}},
    {{696, 531}, 0, {696, 531}, std::nullopt, {60, 550}, {0, 0}},
    {{697, 596}, 30, {697, 596}, Curve{{697, 596}, {426, 760}}, {175, 740}, {0, -20}},
    {{693, 697}, 20, {693, 697}, Curve{{693, 697}, {398, 870}}, {67, 717}, {0, -30}},
    {{656, 791}, 20, {656, 791}, Curve{{656, 791}, {395, 950}}, {88, 814}, {0, -20}},
    {{586, 887}, 20, {586, 887}, Curve{{586, 887}, {374, 1050}}, {100, 812}, {0, -20}},
    {{672, 520}, -90, {672, 520}, Curve{{672, 520}, {369, 0}}, {80, 593}, {-50, 0, 70}, kRoundTheJaw},
});

}  // namespace dornquill
