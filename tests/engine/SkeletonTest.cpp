/*
 * Checks skeleton animations by where the hand's picture ends up on screen. The tests drive a
 * figure through its tracks, let time pass and compare the centre of the first quad with a place
 * worked out from the keys in kPuppet. The last ones turn to the readers, which must throw a
 * FileError on damaged text, and to scales that overflow.
 */
#include "engine/skeleton/SkeletonReader.h"
#include "tests/engine/PuppetTest.h"

namespace engine {
namespace {

class SkeletonTest : public PuppetTest {
 protected:
  // Matches the bone's place while the fist shows open; shut sits 5 higher.
  Vec2 hand() { return quads().at(0).windowBox().centre(); }

  SkeletonAnimation* puppet = stage->addChild(createSkeleton("puppet.json", "puppet.atlas"));
};

TEST_F(SkeletonTest, BonesCarryTheirChildrenAndTheNodeCarriesAll) {
  EXPECT_EQ(quads().at(0).part, (Rect{0, 30, 10, 20}));
  EXPECT_THAT(hand(), IsAt(100, 200));

  puppet->setAnimation(0, "swing", false);
  puppet->setPosition({30, 0});
  puppet->setScale(2);
  // The arm turns clockwise and halves the hand's 100, so the hand hangs 50 below 200, at 150.
  // Doubling gives 300, and the position adds 30 to x.
  EXPECT_THAT(hand(), IsAt(30, 300));
}

TEST_F(SkeletonTest, KeysAreEasedAndHoldBeforeTheFirstAndAfterTheLast) {
  puppet->setAnimation(0, "eases", false);
  wait(0.25);
  // A curve belongs to the key that starts its span, and each span is sampled a quarter of the way
  // in. A key that names none eases in and out along a sine: 10 + 100 * 0.1464 = 24.64, on top of
  // the hand's own 100. The last two samples lie after the final key and after the animation's
  // end.
  for (const double x : {110.0, 124.64, 202.39, 148.27, 210.0, 110.0, 110.0}) {
    EXPECT_THAT(hand(), IsAt(x, 200));
    wait(1);
  }
}

TEST_F(SkeletonTest, SlotsSwapPicturesAndMixColours) {
  puppet->setAnimation(0, "grab", false);
  wait(0.9);
  EXPECT_EQ(quads().at(0).part.width, 10);
  wait(0.1);
  EXPECT_EQ(quads().at(0).windowBox(), (Rect{85, 195, 30, 20}));
  // Half way between the keys red is (255 + 1) / 2 = 128 and blue is 200 / 2 = 100.
  EXPECT_EQ(quads().at(0).color, (Color{128, 0, 100, 255}));
  wait(1);
  EXPECT_THAT(quads(), IsEmpty());
}

TEST_F(SkeletonTest, QueuedAnimationsFollowOneAnotherAndTheLastLoopsOrHolds) {
  puppet->addAnimation(1, "right", false);
  puppet->addAnimation(1, "up", true);
  EXPECT_EQ(puppet->queuedAnimations(1), 1);
  EXPECT_EQ(puppet->queuedAnimations(0), 0);
  wait(0.5);
  EXPECT_THAT(hand(), IsAt(130, 200));
  wait(3);
  // Right took the first second, so up has played 2.5 and is 0.5 into its second round: 120 / 4 =
  // 30.
  EXPECT_THAT(hand(), IsAt(100, 230));
  EXPECT_EQ(puppet->queuedAnimations(1), 0);

  puppet->addAnimation(1, "right", false);
  wait(1);
  EXPECT_THAT(hand(), IsAt(100, 290)) << "a loop finishes its round";
  wait(10);
  EXPECT_THAT(hand(), IsAt(160, 200));

  puppet->addAnimation(1, "up", false);
  wait(0.5);
  EXPECT_THAT(hand(), IsAt(100, 230)) << "time spent holding is not made up for";
}

TEST_F(SkeletonTest, SettingOrClearingDropsTheQueueAndGlidesIntoTheNewPose) {
  puppet->addAnimation(1, "right", false);
  puppet->addAnimation(1, "swing", false);
  wait(0.5);
  puppet->setAnimation(1, "up", false);
  // The old pose still shows at first, and the glide is over within the next half second.
  EXPECT_THAT(hand(), IsAt(130, 200));
  wait(0.5);
  EXPECT_THAT(hand(), IsAt(100, 230));
  wait(5);
  EXPECT_THAT(hand(), IsAt(100, 320));

  puppet->clearTracks();
  EXPECT_THAT(hand(), IsAt(100, 320));
  wait(0.2);
  EXPECT_THAT(hand(), IsAt(100, 200));
}

TEST_F(SkeletonTest, AHigherTrackWinsOnlyWhatItKeysAndAllFollowTheTimeScale) {
  puppet->setAnimation(2, "swing", false);
  puppet->setAnimation(1, "right", false);
  puppet->setAnimation(0, "up", false);
  puppet->setTimeScale(2);
  wait(0.25);
  // Half a second of animation time has passed. Right moves the hand by 30 and beats up, which
  // keys the same bone on a lower track. Swing then makes 130 * 0.5 = 65, pointing down, so y is
  // 200 - 65.
  EXPECT_THAT(hand(), IsAt(0, 135));
}

TEST_F(SkeletonTest, AnUnknownAnimationHasNoDurationAndChangesNothing) {
  EXPECT_EQ(puppet->animationDuration("up"), 2);
  EXPECT_EQ(puppet->animationDuration("Up"), 0);
  puppet->setAnimation(0, "right", false);
  puppet->setAnimation(0, "Up", false);
  puppet->addAnimation(0, "Up", false);
  wait(2);
  EXPECT_THAT(hand(), IsAt(160, 200));
}

TEST_F(SkeletonTest, FiguresOnTheSameDataAreIndependent) {
  stage->addChild(createSkeleton("puppet.json", "puppet.atlas"));
  puppet->setAnimation(0, "right", false);
  puppet->setSlotAlpha(puppet->slotNames().at(0), 0);
  wait(1);
  ASSERT_EQ(quads().size(), 1);
  EXPECT_THAT(hand(), IsAt(100, 200));
}

TEST_F(SkeletonTest, AFigureWithoutDataIsHarmless) {
  SkeletonAnimation* ghost = stage->addChild(std::make_unique<SkeletonAnimation>(nullptr));
  ghost->setAnimation(0, "up", true);
  ghost->setSlotAlpha("fist", 0);
  ghost->clearTracks();
  wait(1);
  EXPECT_THAT(ghost->slotNames(), IsEmpty());
  EXPECT_EQ(quads().size(), 1);
}

TEST_F(SkeletonTest, DamagedSkeletonsAreRefused) {
  const Atlas atlas = readAtlas(kPuppetAtlas);
  // Each pair spoils one thing in a sound skeleton, such as a bone that becomes its own parent, a
  // bone name used twice or a key at 3 after one at 4.
  const std::vector<std::pair<std::string, std::string>> damages{
      {"{", ""},
      {"200", "1e999"},
      {"200", "1e30"},
      {"200", "\"200\""},
      {"200", std::string(100000, '[') + std::string(100000, ']')},
      {R"("parent": "arm")", R"("parent": "hand")"},
      {R"("x": 100})", R"("x": 100}, {"name": "arm"})"},
      {R"("bone": "hand")", R"("bone": "foot")"},
      {R"("open": {})", R"("open": {}, "lost": {})"},
      {R"([1, "shut"])", R"([1, "lost"])"},
      {R"("duration": 1)", R"("duration": 0)"},
      {"[1, 60, 0]", "[1, 60]"},
      {"[5, 10, 0]", "[3, 10, 0]"},
      {"linear", "wobbly"},
      {"ff0000ff", "ff0000fg"},
  };
  for (const auto& [from, to] : damages) {
    EXPECT_THROW(readSkeleton(replaced(kPuppet, from, to), atlas, 1), FileError) << to.substr(0, 40);
  }
}

TEST_F(SkeletonTest, ScalesThatMultiplyUpToInfinityDrawNothing) {
  const std::string text = readFile(DORNQUILL_SOURCE_DIR "/tests/fuzz/seeds/skeleton/overflow.json");
  puppet->hide();
  stage->addChild(std::make_unique<SkeletonAnimation>(readSkeleton(text, readAtlas(kPuppetAtlas), 1)))
      ->setPosition({384, 512});
  EXPECT_THAT(quads(), IsEmpty());
}

TEST_F(SkeletonTest, RegionsMustLieOnThePage) {
  // The page is 40 by 50, so 31 + 10 and 31 + 20 both end one past its edge.
  for (const char* region : {"[-1, 0, 10, 20]", "[31, 0, 10, 20]", "[0, 31, 10, 20]", "[0, 0, 0, 20]", "[0, 0, 10]"}) {
    EXPECT_THROW(readAtlas(replaced(kPuppetAtlas, "[0, 0, 10, 20]", region)), FileError) << region;
  }
}

}  // namespace
}  // namespace engine
