/*
 * Drives a HintAnimation on a stage of its own and checks where and when its hand, ring and arrow
 * are in sight. A test typically makes a call, waits till a moment counted from its start and
 * reads the picture there, so the moments have to be asked for in rising order.
 */
#include <gmock/gmock.h>

#include "tests/game/WidgetTest.h"
#include "tools/walkthrough/Hints.h"
#include "widgets/HintAnimation.h"

namespace dornquill {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr Vec2 kFrom{100, 200};
constexpr Vec2 kTo{300, 400};
// The way from kFrom to kTo is about 283 points and takes a second, so a frame of a sixtieth of a
// second covers about 4.7 of them.
constexpr float kOneFrameOfSlide = 5;

class HintAnimationTest : public WidgetTest {
 protected:
  // value() throws when the picture is not in sight, so a call also proves that it is.
  Seen seeAt(double seconds, std::string_view picture) {
    waitTill(seconds);
    return see(picture).value();
  }
  bool showsHandAt(double seconds) {
    waitTill(seconds);
    return see(kHandPicture).has_value();
  }

  HintAnimation* hints = stage->addChild(HintAnimation::create());
};

TEST_F(HintAnimationTest, TheFingertipSlidesOneWayAsOftenAsAsked) {
  hints->OneWayHintAnimation(0.5f, kFrom, kTo, 2);
  EXPECT_FALSE(showsHandAt(0.4));
  // The pass starts at 0.5, so the fingertip is half-way by now, at (200, 300), with the picture's
  // centre (36, -70) away from it. The second pass starts at about 1.7, and 1.8 finds the
  // fingertip a tenth of the way along.
  EXPECT_THAT(seeAt(1.0, kHandPicture).centre(), IsAt({236, 230}, kOneFrameOfSlide));
  EXPECT_FALSE(showsHandAt(1.6));
  EXPECT_THAT(seeAt(1.8, kHandPicture).centre(), IsAt({156, 150}, kOneFrameOfSlide));
  EXPECT_FALSE(player.waitUntil([this] { return player.time() > start + 2.8 && see(kHandPicture); }, 5));
}

TEST_F(HintAnimationTest, AHandHiddenInItsPauseSitsOutTheFirstSlideOfTheNextCall) {
  hints->OneWayHintAnimation(0, kFrom, kTo);
  waitTill(1.1);
  hints->HideHint();
  hints->OneWayHintAnimation(0, kFrom, kTo);
  // The pass that begins with the call at 1.1 stays unseen until it ends at about 2.1. After the
  // pause the next one begins at about 2.3, which puts the hand half-way at 2.8.
  EXPECT_FALSE(player.waitUntil([] { return see(kHandPicture).has_value(); }, 1.15));
  EXPECT_THAT(seeAt(2.8, kHandPicture).centre(), IsAt({236, 230}, kOneFrameOfSlide));
}

TEST_F(HintAnimationTest, TheWalkthroughReadsTheWholePassOfAHandThatSatOutTheFirst) {
  hints->OneWayHintAnimation(0, kFrom, kTo);
  waitTill(1.1);
  hints->HideHint();
  hints->OneWayHintAnimation(0.4f, kFrom, kTo);
  const Slide slide = watchHints(player).slide.value();
  EXPECT_THAT(slide.from, IsAt(kFrom, kOneFrameOfSlide));
  EXPECT_THAT(slide.to, IsAt(kTo, kOneFrameOfSlide));
}

TEST_F(HintAnimationTest, TheHandsCentreSlidesThereAndBackUntilABlinkTakesOver) {
  hints->TwoWayHintAnimation(0, kFrom, kTo);
  EXPECT_THAT(seeAt(1, kHandPicture).centre(), IsAt(kTo, kOneFrameOfSlide));
  EXPECT_THAT(seeAt(10, kHandPicture).centre(), IsAt(kFrom, kOneFrameOfSlide));

  hints->BlinkHint(kTo);
  EXPECT_FALSE(showsHandAt(11.4));
  EXPECT_EQ(seeAt(12.2, kHandPicture).opacity, kOpaque);
  EXPECT_THAT(see(kHandPicture).value().centre(), IsAt(kTo));
}

TEST_F(HintAnimationTest, TheRingWaitsOnlyIfItWasHiddenAndPulsesWithItsBox) {
  hints->RoundHint(kFrom, 0.3f);
  waitTill(0.2);
  EXPECT_FALSE(see(kRingPicture));
  const Seen small = seeAt(0.5, kRingPicture);
  EXPECT_NEAR(small.box.width / small.size.width, 0.3, 0.03);
  const Seen large = seeAt(1.0, kRingPicture);
  EXPECT_NEAR(large.box.width / large.size.width, 0.8, 0.03);
  EXPECT_EQ(hints->ringBox(), large.box);

  // The ring is in sight already, so it moves at once and the delay of five seconds is not waited
  // for.
  hints->RoundHint(kTo, 5);
  EXPECT_THAT(see(kRingPicture).value().centre(), IsAt(kTo));
}

TEST_F(HintAnimationTest, TheArrowBobsInEachDirection) {
  using enum Direction;
  const std::vector<std::pair<Direction, Vec2>> bobs{
      {Down, {0, -15}},       {Up, {0, 15}},       {Right, {15, 0}},       {Left, {-15, 0}},
      {DownLeft, {-15, -15}}, {UpRight, {15, 15}}, {DownRight, {15, -15}}, {UpLeft, {-15, 15}}};
  for (const auto& [direction, bob] : bobs) {
    hints->ShowArrowHint(kTo, -90, 0.2f, direction);
    // The delay of 0.2 and half a second of travel bring the arrow to its furthest point.
    player.wait(0.7);
    const Seen arrow = see(kArrowPicture).value();
    EXPECT_THAT(arrow.centre(), IsAt(kTo + bob, 1));
    // Turned by a quarter, the picture is as wide in the window as it is high by itself.
    EXPECT_NEAR(arrow.box.width, arrow.size.height, 0.1);
  }
}

TEST_F(HintAnimationTest, HintsShowSideBySideUntilTheyAreHidden) {
  EXPECT_THAT(seeAll(), IsEmpty());
  hints->ShowTapHintHand(kFrom, 0, 0.5f);
  EXPECT_FALSE(showsHandAt(0.4));
  EXPECT_THAT(seeAt(0.8, kHandPicture).pixel({0, 0}), IsAt(kFrom));

  hints->OneWayHintAnimation(0, kFrom, kTo);
  hints->ShowArrowHint(kTo, 0, 0, Direction::Down);
  hints->RoundHint(kTo, 0);
  player.wait(0.1);
  EXPECT_THAT(seeAll(), SizeIs(4));
  hints->HideRoundHint();
  EXPECT_THAT(seeAll(), SizeIs(3));
  hints->HideHint();
  EXPECT_FALSE(player.waitUntil([] { return !seeAll().empty(); }, 3));
}

TEST_F(HintAnimationTest, AToolPulsesUntilItIsPickedUp) {
  Node* tool = stage->addChild(std::make_unique<Node>());
  HintAnimation::setScalingEffect(tool);
  // Hiding the hints must leave the tool's pulse running, as the next check shows.
  hints->HideHint();
  waitTill(0.9);
  EXPECT_THAT(tool->scale(), IsAt({1.1f, 1.1f}, 0.01f));

  HintAnimation::ToolPut(tool);
  waitTill(1.0);
  // Putting the tool squashes it, wider and lower, in place of the pulse; afterwards it is back at
  // its own size with nothing left running.
  EXPECT_THAT(tool->scale(), IsAt({1.1f, 0.9f}, 0.03f));
  waitTill(1.3);
  EXPECT_EQ(tool->scale(), (Vec2{1, 1}));
  EXPECT_FALSE(tool->isBusy());
}

}  // namespace
}  // namespace dornquill
