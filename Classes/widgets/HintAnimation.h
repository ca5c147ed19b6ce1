#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

#include "common/EngineKit.h"

namespace dornquill {

inline constexpr std::string_view kHandPicture = "Common_Indication_Hand.png";
inline constexpr std::string_view kRingPicture = "Common_Indication_Round.png";
inline constexpr std::string_view kArrowPicture = "Common_ArrowIndication.png";

/// The way that an arrow bobs.
enum class Direction { Down, Up, Right, Left, DownLeft, UpRight, DownRight, UpLeft };

/// The overlay that shows the player what to do, with a hand, a ring, a tapping hand and an arrow.
/// Each hint plays until it is hidden, or until another takes its sprite. `wait` is in seconds.
class HintAnimation final : public Layer {
 public:
  static constexpr std::uint32_t kUntilHidden = std::numeric_limits<std::uint32_t>::max();
  /// From the place that the hand is to point at to the centre of its picture.
  static constexpr Vec2 kHandOffset{36, -70};

  HintAnimation();
  static std::unique_ptr<HintAnimation> create() { return std::make_unique<HintAnimation>(); }

  /// A short squash and stretch about a scale, for a tool that is picked up. Like the next two, it ends the node's
  /// other actions.
  static void ToolPut(Node* tool, float scale = 1);
  /// The endless pulse of the tool to use next.
  static void setScalingEffect(Node* tool);
  static void StopScalingEffect(Node* tool);
  /// The ring's endless pulse, for a scene's own markers.
  static ActionPtr ringPulse();

  /// The fingertip slides from one point to the other, a second each time.
  void OneWayHintAnimation(float wait, Vec2 from, Vec2 to, std::uint32_t repeats = kUntilHidden);
  /// The hand's centre slides there and back, a second each way.
  void TwoWayHintAnimation(float wait, Vec2 from, Vec2 to);
  /// The hand blinks with its centre at the point.
  void BlinkHint(Vec2 position);
  void RoundHint(Vec2 position, float wait);
  void ShowArrowHint(Vec2 position, float rotation, float wait, Direction direction);
  /// The hand taps with its top-left corner at the point.
  void ShowTapHintHand(Vec2 position, float rotation, float wait);

  void HideRoundHint();
  void HideHint();

  /// The ring's box as it pulses, for use as a target.
  Rect ringBox() const { return roundHintSprite->box(); }

 private:
  Sprite* handHintSprite = nullptr;
  Sprite* roundHintSprite = nullptr;
  Sprite* tapHandSprite = nullptr;
  Sprite* arrowHintSprite = nullptr;
};

}  // namespace dornquill
