/*
 * Each hint borrows one of four sprites that live as long as the layer, and replaces that sprite's
 * actions. The sliding and blinking hints share one hand, so starting one ends another, while the
 * ring, the arrow and the tapping hand can play beside it. Waits are part of the action sequences,
 * so clearing a sprite's actions also cancels a hint that is still waiting.
 */
#include "widgets/HintAnimation.h"

#include <array>

#include "common/Helpers.h"

namespace dornquill {
namespace {

constexpr float kSlideTime = 1;
constexpr int kArrowZ = 20;
constexpr int kRingZ = 100000;

/// By Direction.
constexpr std::array<Vec2, 8> kArrowBobs{
    {{0, -15}, {0, 15}, {15, 0}, {-15, 0}, {-15, -15}, {15, 15}, {15, -15}, {-15, 15}}};

void restAt(Node* node, Vec2 position) {
  // Actions go first, since a move still running would carry the node away from the new position.
  node->stopActions();
  node->setPosition(position);
}

}  // namespace

HintAnimation::HintAnimation()
    : handHintSprite(createSprite(this, kHandPicture, kParked)),
      roundHintSprite(createSprite(this, kRingPicture, kParked, kRingZ)),
      tapHandSprite(createSprite(this, kHandPicture, kParked)),
      arrowHintSprite(createSprite(this, kArrowPicture, kParked, kArrowZ)) {
  tapHandSprite->setAnchor({0, 1});
  HideHint();
}

void HintAnimation::ToolPut(Node* tool, float scale) {
  tool->stopActions();
  tool->setScale(scale);
  // With a scale of 2 the tool passes through {2.2, 1.8} and {1.8, 2.2} and settles at 2.
  tool->run(
      sequence(scaleTo(0.1f, Vec2{1.1f, 0.9f} * scale), scaleTo(0.1f, Vec2{0.9f, 1.1f} * scale), scaleTo(0.1f, scale)));
}

void HintAnimation::setScalingEffect(Node* tool) {
  StopScalingEffect(tool);
  tool->run(forever(pulse(0.3f, 1.1f)));
}

void HintAnimation::StopScalingEffect(Node* tool) {
  tool->stopActions();
  tool->setScale(1);
}

ActionPtr HintAnimation::ringPulse() {
  return forever(sequence(scaleTo(0.5f, 0.3f), delay(0.01f), scaleTo(0.5f, 0.8f), delay(0.01f)));
}

void HintAnimation::OneWayHintAnimation(float wait, Vec2 from, Vec2 to, std::uint32_t repeats) {
  // The hand is not shown here: one that a hide caught in the pause stays hidden until the first slide is over.
  restAt(handHintSprite, from + kHandOffset);
  // From {100, 200} the hand's centre starts at {136, 130}. It vanishes for the jump back, so only
  // the forward slide is seen.
  ActionPtr slide =
      sequence(moveTo(kSlideTime, to + kHandOffset), vanish(), place(from + kHandOffset), delay(0.2f), appear());
  handHintSprite->run(sequence(delay(wait), fadeIn(0), repeat(repeats, std::move(slide)), place(kParked)));
}

void HintAnimation::TwoWayHintAnimation(float wait, Vec2 from, Vec2 to) {
  restAt(handHintSprite, from);
  // A one-way slide that was cut off in its pause has left the hand hidden.
  handHintSprite->show();
  handHintSprite->run(
      sequence(delay(wait), fadeIn(0), forever(sequence(moveTo(kSlideTime, to), moveTo(kSlideTime, from)))));
}

void HintAnimation::BlinkHint(Vec2 position) {
  restAt(handHintSprite, position);
  handHintSprite->show();
  handHintSprite->run(forever(sequence(fadeIn(0.5f), delay(0.5f), fadeOut(0.3f), delay(0.2f))));
}

void HintAnimation::RoundHint(Vec2 position, float wait) {
  restAt(roundHintSprite, position);
  roundHintSprite->setScale(1);
  roundHintSprite->run(sequence(delay(wait), fadeIn(0.01f)));
  // The pulse runs beside the fade and not after it, so it is already under way during the wait.
  roundHintSprite->run(ringPulse());
}

void HintAnimation::ShowArrowHint(Vec2 position, float rotation, float wait, Direction direction) {
  // The enum's value is the index, so both orders must agree: Right is 2 and gives {15, 0}.
  const Vec2 bob = kArrowBobs.at(static_cast<std::size_t>(direction));
  arrowHintSprite->stopActions();
  arrowHintSprite->setRotation(rotation);
  // The arrow is placed only after the wait; until then it stays where it was.
  arrowHintSprite->run(
      sequence(delay(wait), place(position), forever(sequence(moveTo(0.5f, position + bob), moveTo(0.5f, position)))));
}

void HintAnimation::ShowTapHintHand(Vec2 position, float rotation, float wait) {
  restAt(tapHandSprite, position);
  tapHandSprite->hide();
  tapHandSprite->setRotation(rotation);
  tapHandSprite->run(sequence(delay(wait), appear(),
                              forever(sequence(scaleTo(0.3f, 0.8f), delay(0.1f), scaleTo(0.3f, 1), delay(0.3f)))));
}

void HintAnimation::HideRoundHint() {
  restAt(roundHintSprite, kParked);
  roundHintSprite->setOpacity(0);
}

void HintAnimation::HideHint() {
  HideRoundHint();
  for (Sprite* sprite : {handHintSprite, arrowHintSprite, tapHandSprite}) restAt(sprite, kParked);
  // The hand's hints begin with a fade-in, so zero opacity keeps the hand unseen while the next
  // one waits.
  handHintSprite->setOpacity(0);
}

}  // namespace dornquill
