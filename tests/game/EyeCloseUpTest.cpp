/*
 * Plays the second close-up of the eye by touches and keys, and checks what is seen and heard and
 * which steps the shared gameState ticks. A test usually lets playThroughStep follow the hints up
 * to a tool, then works that tool itself with pick, moveTo and lift. Limits in time and place are
 * pinned by one check just short of them and one just past.
 */
#include "tests/game/Play.h"
#include "tools/walkthrough/Hints.h"

namespace dornquill {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EyeCloseUp : public SceneTest<SceneId::phase1Eye_view2> {
 protected:
  // The values are indexes into Eye_Finish_Tool and count on from 5: the laser is 6, the cream 7,
  // the scissors 8. The lashes have no name here and are reached as kScissors + 1, which is 9.
  enum { kCotton = 5, kLaser, kCream, kScissors };

  static bool isDone(int step) { return gameState.progress.Eye_Finish_Tool.at(step); }

  /// Leaves the laser at the start of the line, and the finger on it.
  void placeLaser() {
    // The finger is still down at the end, so a caller that wants a new touch must lift it first.
    playThroughStep(player, kCotton);
    pick("laser_icon.png");
    moveTo(kLaserGrip);
  }

  static constexpr Vec2 kLaserGrip{430, 480};
};

TEST_F(EyeCloseUp, IsPlayedByItsHintsAndEndsTheLevelThreeSecondsAfterTheLashes) {
  playThroughStep(player, kScissors);
  pick("eye-lash-box.png");
  moveTo({400, 500});
  EXPECT_THAT(promptsHeard(player),
              ElementsAre("USE THE ANTISEPTIC SOLUTION .mp3", "USE THE LASER.mp3", "APPLY THE CREAM .mp3",
                          "CUT IT CAREFULLY .mp3", "PLACE THE MASCARA .mp3", "WOW MY EYES LOOK BEAUTIFUL .mp3"));
  EXPECT_THAT(finishedSteps(kEyeView), ElementsAre(5, 6, 7, 8, 9));
  EXPECT_TRUE(see("eyelash3.png"));
  player.lift();
  EXPECT_THAT(hintedPlaces(), IsEmpty());

  // The two waits add up to 3.2 seconds and so enclose the three-second mark.
  player.wait(2.9);
  EXPECT_FALSE(see("Injury_Big_Borad_1.png"));
  player.wait(0.3);
  EXPECT_TRUE(see("Injury_Big_Borad_1.png"));
  EXPECT_THAT(player.audioDevice().loops, IsEmpty());
}

TEST_F(EyeCloseUp, EachToolButTheLashesReturnsWhenLetGoEarlyWithOrWithoutAMove) {
  int step = kCotton;
  for (const char* icon : {"p1cotton.png", "laser_icon.png", "p1ointment_icon.png", "scissors_icon.png"}) {
    SCOPED_TRACE(icon);
    const Vec2 home = see(icon).value().centre();
    const std::size_t promptsBefore = promptsHeard(player).size();
    for (const bool moves : {false, true}) {
      player.down(home);
      EXPECT_FALSE(isTopBarShown());
      if (moves) moveTo({300, 300});
      player.lift();
      EXPECT_TRUE(isTopBarShown());
      EXPECT_EQ(hintedPlaces().size(), 1u) << "only the hand at the panel";
      EXPECT_THAT(player.audioDevice().loops, IsEmpty());
    }
    EXPECT_EQ(promptsHeard(player).size(), promptsBefore + 1);
    player.drag(kCentre, kCentre + Vec2{200, 0});
    EXPECT_FALSE(isDone(step)) << "the tool stayed in hand";
    // step goes up only after its value has been used, so this finishes the tool just tried, and
    // the next icon is checked against its own entry.
    playThroughStep(player, step++);
  }
}

TEST_F(EyeCloseUp, TheLashesGoBackOnlyWhenLiftedWhereTheyLastMoved) {
  playThroughStep(player, kScissors);
  const std::size_t promptsBefore = promptsHeard(player).size();
  // The count is unsigned, so the picture on the eye has to be in sight: with none at all, the
  // subtraction would wrap round to a huge number.
  const auto lashesInSight = [] { return seeAll("eyelash2.png").size() - 1; };  // less those on the eye

  pick("eye-lash-box.png");
  moveTo({300, 300});
  EXPECT_EQ(lashesInSight(), 1u);
  player.lift();
  EXPECT_EQ(lashesInSight(), 0u);
  EXPECT_TRUE(isTopBarShown());
  EXPECT_EQ(hintedPlaces().size(), 1u) << "only the hand at the panel";

  // A tap leaves them in hand, with the badge and the ring.
  pick("eye-lash-box.png");
  player.lift();
  player.wait(0.2);
  EXPECT_FALSE(isTopBarShown());
  EXPECT_TRUE(see(kRingPicture) && see(kHandPicture));

  // Lifted away from their last move and inside their picture, they go out of sight but stay in hand.
  player.down(inWindow({150, 900}));
  moveTo({300, 300});
  player.up(inWindow({300, 320}));
  EXPECT_EQ(lashesInSight(), 0u);
  EXPECT_TRUE(isTopBarShown());
  EXPECT_TRUE(see(kRingPicture));

  // Any drag carries them on.
  player.drag(inWindow({150, 900}), inWindow({400, 540}));
  EXPECT_TRUE(isDone(kScissors + 1));
  EXPECT_EQ(promptsHeard(player).size(), promptsBefore + 2) << "the prompt once, and the closing line";
}

TEST_F(EyeCloseUp, TheCottonNeeds121MovesInsideItsBand) {
  pick("p1cotton.png");
  for (const Vec2 outside : {Vec2{140, 550}, Vec2{626, 550}, Vec2{380, 516}, Vec2{380, 594}}) moveTo(outside);
  // None of the four places outside may count. If even one did, these 120 moves would make 121 and
  // the step would be done too early for the next check.
  for (int rub = 0; rub < 120; ++rub) moveTo({300.0f + static_cast<float>(rub), 550});
  EXPECT_FALSE(isDone(kCotton));
  EXPECT_NEAR(player.timesHeard("cotton rub.mp3"), 4, 1) << "one every half second";
  moveTo({300, 550});
  EXPECT_TRUE(isDone(kCotton));
}

TEST_F(EyeCloseUp, RubbingWhereTheCottonsHintSlidesCounts) {
  pick("p1cotton.png");
  const Slide slide = watchHints(player).slide.value();
  // Counting from 0 to 120 makes 121 moves, just as many as the step needs. They alternate between
  // two points of the slide so that each one changes the finger's place.
  for (int rub = 0; rub <= 120; ++rub) player.move(mix(slide.from, slide.to, rub % 2 == 0 ? 0.4f : 0.5f));
  EXPECT_TRUE(isDone(kCotton));
}

TEST_F(EyeCloseUp, ThePlacedLaserWaitsForANewTouchWhichItsHiddenIconDoesNotTake) {
  placeLaser();
  moveTo({600, 480});
  moveTo(kLaserGrip);
  player.lift();
  EXPECT_FALSE(isDone(kLaser));

  // The laser's box reaches down over its place in the panel.
  for (const Vec2 onLaser : {kLaserGrip, onPanel(208, 210)}) player.tap(inWindow(onLaser));
  EXPECT_EQ(player.timesHeard("marker machine.mp3"), 1);
  player.down(inWindow(kLaserGrip));
  // The end of the line lies between 38 and 41 points to the right of the grip at 430: 468 falls
  // short of it, 471 is past it.
  moveTo({468, 480});
  EXPECT_FALSE(isDone(kLaser));
  moveTo({471, 480});
  EXPECT_TRUE(isDone(kLaser));
  EXPECT_THAT(player.audioDevice().loops, IsEmpty());
}

TEST_F(EyeCloseUp, TheSlideStartsOnALaserLeftHalfwayAndOutlastsAStrayTap) {
  placeLaser();
  player.lift();
  player.drag(inWindow({300, 480}), inWindow({420, 480}));
  player.tap(inWindow({100, 300}));
  EXPECT_TRUE(isTopBarShown());
  followHints(player);
  EXPECT_TRUE(isDone(kLaser));
}

TEST_F(EyeCloseUp, TheTubeStaysOnTheLineAndNeverGoesBack) {
  playThroughStep(player, kLaser);
  pick("p1ointment_icon.png");
  moveTo({210, 520});
  moveTo({300, 520});
  EXPECT_TRUE(isTopBarShown());
  const Rect tube = see("tube_use_eyelash.png").value().box;
  moveTo({250, 520});
  player.lift();
  EXPECT_EQ(see("tube_use_eyelash.png").value().box, tube);

  // The tube is taken by its own picture on the line, not by its icon, because letting go did not
  // send it back.
  pick("tube_use_eyelash.png");
  moveTo({368, 520});
  EXPECT_FALSE(isDone(kCream));
  moveTo({371, 520});
  EXPECT_TRUE(isDone(kCream));
}

TEST_F(EyeCloseUp, TheCutTakesThreeSecondsWithoutInput) {
  playThroughStep(player, kCream);
  pick("scissors_icon.png");
  moveTo({582, 532});
  player.lift();
  // A key pressed during the cut must not leave the scene, which the last check confirms.
  player.key(kKeyBack);
  player.wait(2.85);
  EXPECT_FALSE(isDone(kScissors));
  EXPECT_THAT(player.audioDevice().loops, IsEmpty());
  player.wait(0.2);
  EXPECT_TRUE(isDone(kScissors));
  EXPECT_TRUE(player.takesInput());
  EXPECT_EQ(player.scene(), SceneId::phase1Eye_view2);
}

TEST(EyeCloseUpKeys, AnyKeyLeavesFromTheStart) {
  Player player(SceneId::phase1Eye_view2);
  player.wait(0.1);
  player.key(kKeyBack + 1);
  EXPECT_TRUE(player.waitForScene(SceneId::Level_Screen));
}

}  // namespace
}  // namespace dornquill
