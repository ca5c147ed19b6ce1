/*
 * Plays the preparation scenes of the eye, the lips and the nose, in which tissue, syringe,
 * marker, cloth and lamp are used in that order. The parameterised tests hold for all three
 * scenes, and the later ones pin down where a single scene differs, above all in what happens to a
 * tool that is let go. A typical test plays by the hints up to a tool, picks it up where the hand
 * points, and then compares pictures, sounds or finished steps. Finished steps are read from the
 * shared game state for the running view, so they depend on the scene that the player is in.
 */
#include <set>

#include <gmock/gmock.h>

#include "tests/game/Play.h"
#include "tools/walkthrough/Hints.h"

namespace dornquill {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr std::string_view kClick = "Other button.mp3";
constexpr std::string_view kShutEyes = "P7_Char_EB.png";
constexpr Vec2 kBesideHer{150, 330};
/// From the finger: inside every tool that the finger carries, which each scene holds a little above it.
constexpr Vec2 kOverTheTool{0, 70};

// The values index the finished steps of a view, so the order and the start at 1 matter; the loops
// over the steps rely on both.
enum Step { kTissue = 1, kSyringe, kMarker, kCloth, kLamp };

// Asks about the view that is running now, so the same step can give another answer after a change
// of scene.
bool isDone(int step) {
  return gameState.progress.of(gameState.Runnnig_View).at(step);
}

/// Follows the hints until a step's tool is on offer.
void playUpTo(Player& player, int step) {
  // Finishing the step before also plays whatever the hints put ahead of it, so a test may ask for
  // a late step at once. A failed assertion in there ends only that helper, and the test goes on.
  if (step > kTissue) playThroughStep(player, step - 1);
  player.wait(2.5);
}

/// Puts the finger down on what the hand points at.
void pickUp(Player& player) {
  // Throws if the hints show no hand at that moment, which fails the test. The finger stays down
  // for the caller to move or lift.
  player.down(watchHints(player).pointedAt.value());
}

/// The pictures on the screen with their opacities, leaving out the patient's face.
std::multiset<std::string> picturesAroundHer() {
  // Keeps duplicates, so a second copy of a picture counts as a change. Opacity is part of each
  // entry, but place is not: a tool that comes back elsewhere still compares equal. Her face is
  // left out because it changes by itself.
  std::multiset<std::string> pictures;
  for (const Seen& seen : seeAll()) {
    if (!seen.name.starts_with("P7_Char_")) pictures.insert(seen.name + " " + std::to_string(seen.opacity));
  }
  return pictures;
}

// All three scenes

struct Table {
  SceneId scene;
  SceneId next;
  View view;
  // Seconds from the moment the lamp arrives and input is locked to the next scene. With 2.0 the
  // old scene must still be there after 1.9 and the next one must come within a further 0.7.
  double lampToNext = 0;
  std::vector<std::string> sounds;  ///< without clicks, and each run of one sound counted once
};

void PrintTo(const Table& table, std::ostream* out) {
  *out << nameOf(table.scene);
}

const std::vector<Table> kTables{
    {SceneId::phase1Eyeview1,
     SceneId::phase1Eye_view2,
     kEyeView,
     1.0,
     {"NEED TO DO A PLASTIC SURGERY.mp3", "TIME TO CLEAN THE EYE LID .mp3", "tissue rub.mp3", "PARTICLE 1.mp3",
      "TIME FOR THE INJECTION .mp3", "injection put on eye.mp3", "AW THAT'S PAINFUL .mp3", "injection.mp3",
      "PARTICLE 1.mp3", "MARK IT PROPERLY .mp3", "pencil mark .mp3", "PARTICLE 1.mp3", "PUT THE CLOTH .mp3",
      "cloth put on face.mp3", "DRAG THE LIGHT .mp3", "PARTICLE 1.mp3", "LIGHT.mp3"}},
    {SceneId::Phase3_Lips1,
     SceneId::Ps_lips_File,
     kLipsView,
     1.0,
     {"TIME FOR THE LIP SURGERY.mp3", "CLEAN IT .mp3", "tissue rub.mp3", "PARTICLE 1.mp3", "GIVE THE INJECTION .mp3",
      "injection.mp3", "IT'S PAINFUL .mp3", "PARTICLE 1.mp3", "MARK IT PROPERLY .mp3", "pencil.mp3", "PARTICLE 1.mp3",
      "PUT ON THE CLOTH .mp3", "cloth put on face.mp3", "DRAG THE LIGHT .mp3", "PARTICLE 1.mp3", "LIGHT.mp3",
      "PARTICLE 1.mp3"}},
    {SceneId::Phase4_Nose1,
     SceneId::Phase4_Nose2,
     kNoseView,
     2.0,
     {"TIME FOR THE NOSE SURGERY.mp3", "WIPE THE NOSE PROPERLY .mp3", "tissue rubNew.mp3", "PARTICLE 1.mp3",
      "GIVE AN INJECTION.mp3", "injection put on eye.mp3", "injection.mp3", "that hurts .mp3", "PARTICLE 1.mp3",
      "MARK IT WELL .mp3", "pencil mark .mp3", "PARTICLE 1.mp3", "PUT ON THE CLOTH .mp3", "cloth put on face.mp3",
      "DRAG THE LIGHT .mp3", "light On.mp3"}},
};

class Preparation : public testing::TestWithParam<Table> {
 protected:
  Player player{GetParam().scene};
};

INSTANTIATE_TEST_SUITE_P(, Preparation, testing::ValuesIn(kTables), testing::PrintToStringParamName());

TEST_P(Preparation, TheHintsLeadThroughEveryStepToTheCloseUp) {
  for (int step = kTissue; step <= kLamp; ++step) {
    playUpTo(player, step);
    EXPECT_FALSE(isDone(step)) << step;
    // No looping sound of the step before may still run when the next tool is on offer.
    EXPECT_THAT(player.audioDevice().loops, IsEmpty());
  }
  EXPECT_EQ(gameState.Runnnig_View, GetParam().view);

  // Along the slide that the lamp in hand shows, a little at a time, to the moment that it arrives.
  pickUp(player);
  const Slide slide = watchHints(player).slide.value();
  const float moves = distance(slide.from, slide.to) / 5;
  // Steps of 5 units: a slide of 100 gives 20 as the last move and mixes at 0/20, 1/20 up to
  // 20/20. The loop stops as soon as the lamp arrives and input is locked, so that the wait below
  // is timed from there.
  for (float move = 0; move <= moves && player.takesInput(); ++move)
    player.move(mix(slide.from, slide.to, move / moves));
  ASSERT_FALSE(player.takesInput());
  player.wait(GetParam().lampToNext - 0.1);
  EXPECT_EQ(player.scene(), GetParam().scene);
  std::vector<std::string> sounds = player.subjects("sound");
  // Clicks go first, since one between two equal sounds would keep them from being counted as a
  // single run.
  std::erase(sounds, kClick);
  sounds.erase(std::unique(sounds.begin(), sounds.end()), sounds.end());
  EXPECT_THAT(sounds, ElementsAreArray(GetParam().sounds));

  EXPECT_TRUE(player.waitForScene(GetParam().next, 0.7));
  // The change of scene does not note the lamp as finished, so tests of the lamp wait for the next
  // scene instead of this step.
  EXPECT_FALSE(isDone(kLamp));
}

TEST_P(Preparation, EachToolLetGoEarlyReturnsAndIsNotAnnouncedAgain) {
  for (int step = kTissue; step <= kCloth; ++step) {
    SCOPED_TRACE(step);
    playUpTo(player, step);
    // Taken once for both passes, so the drag must restore the same pictures as the tap did.
    const auto before = picturesAroundHer();
    // Tapped first, so that it never follows the finger, and then dragged a little way.
    for (const bool moves : {false, true}) {
      const double start = player.time();
      pickUp(player);
      if (moves) {
        player.dragTo(kBesideHer);
        EXPECT_FALSE(isTopBarShown());
        EXPECT_TRUE(see(kShutEyes));
      }
      // Let go over the tool, as the nose keeps one that is let go beside it in hand.
      player.up(*player.finger() + (moves ? kOverTheTool : Vec2{}));
      EXPECT_EQ(picturesAroundHer(), before) << (moves ? "dragged" : "tapped");
      if (moves) {
        // The click is the only sound of the whole drag; a repeated prompt for the tool would show
        // up here as well.
        EXPECT_THAT(player.subjects("sound", start), ElementsAre(kClick));
      }
    }
  }
}

TEST_P(Preparation, OnlyTheOfferedToolAnswers) {
  playUpTo(player, kSyringe);
  const double start = player.time();
  // Three places on the panel and one beside it, each dragged onto her while the syringe is on
  // offer. Silence shows that nothing was taken, as a tool that is dragged and let go is heard as
  // a click.
  for (const Vec2 place : {onPanel(117, 200), onPanel(480, 220), onPanel(654, 195), Vec2{700, 700}}) {
    player.drag(inWindow(place), inWindow({400, 560}));
  }
  EXPECT_THAT(player.subjects("sound", start), IsEmpty());
}

TEST_P(Preparation, TheSyringeWaitsForATapAndInjectsOnceUnderTheLock) {
  playUpTo(player, kSyringe);
  // One move by the hints brings the syringe to her. The tap beside her must not start the
  // injection, so the ring is still there to be read afterwards.
  makeMove(player);
  player.tap(kBesideHer);
  const Vec2 plunger = watchHints(player).rings.at(0);
  player.tap(plunger);
  // The second tap and the Back key both fall into the running injection and must neither restart
  // nor leave it. The step is still open 2.0 seconds after this tap and finished at 2.2.
  player.tap(plunger);
  player.wait(0.2);
  player.key(kKeyBack);
  player.wait(1.8);
  EXPECT_FALSE(isDone(kSyringe));
  player.wait(0.2);
  EXPECT_TRUE(isDone(kSyringe));
  // Long enough for a leftover tap or key to take effect, yet the marker stays open and the scene
  // the same.
  player.wait(3);
  EXPECT_FALSE(isDone(kMarker));
  EXPECT_EQ(player.scene(), GetParam().scene);
}

TEST_P(Preparation, TheLampLetGoEarlyGoesDarkAndCanBeTakenAgain) {
  playUpTo(player, kLamp);
  const auto before = picturesAroundHer();
  pickUp(player);
  player.dragTo({750, 600});
  // Compared while the finger is still down, to prove that the lamp did change before it went
  // back.
  EXPECT_NE(picturesAroundHer(), before);
  player.lift();
  EXPECT_EQ(picturesAroundHer(), before);
  makeMove(player);
  EXPECT_TRUE(player.waitForScene(GetParam().next));
}

TEST_P(Preparation, TheLampsArmLeadsOutOfTheWindowHoweverFarItIsPulled) {
  playUpTo(player, kLamp);
  pickUp(player);
  player.move({500, 850});
  // Even with the lamp pulled to the left edge, the arm's right end must reach the edge of the
  // design area, or its cut end would show.
  player.move({0, 850});
  EXPECT_GE(see("lamp_arm.png").value().box.right(), kDesignSize.width);
}

// The eye

TEST(EyePreparation, ATappedTissueGoesBackAndTheTopBarHidesOnlyWhileItMoves) {
  Player player(SceneId::phase1Eyeview1);
  playUpTo(player, kTissue);
  const auto before = picturesAroundHer();
  pickUp(player);
  // A finger that has not moved leaves the bar in place; it hides with the first drag.
  EXPECT_TRUE(isTopBarShown());
  player.lift();
  EXPECT_EQ(picturesAroundHer(), before);
  EXPECT_FALSE(see(kShutEyes));
}

TEST(EyePreparation, EveryToolButThePencilGoesBackWhereverItIsLetGo) {
  Player player(SceneId::phase1Eyeview1);
  for (int step = kTissue; step <= kCloth; ++step) {
    SCOPED_TRACE(step);
    playUpTo(player, step);
    // The pencil stays where it is let go, so it is only played through here, by the next round.
    if (step == kMarker) continue;
    const auto before = picturesAroundHer();
    pickUp(player);
    player.dragTo(kBesideHer);
    // Lifts 300 to the right of the last place, well away from the tool, which goes back all the
    // same.
    player.up(kBesideHer + Vec2{300, 0});
    EXPECT_EQ(picturesAroundHer(), before);
  }
}

TEST(EyePreparation, ThePencilDrawsOnlyToTheRightAndResumesFromTheHeadOfTheLine) {
  Player player(SceneId::phase1Eyeview1);
  playUpTo(player, kMarker);
  pickUp(player);
  player.dragTo(inWindow({445, 640}));
  player.dragTo(inWindow({495, 640}));
  player.move(inWindow({470, 640}));
  player.lift();
  // The pencil rides 8 to the right of the finger and 70 above it, so 503 belongs to the furthest
  // reach, 495. Had it followed the finger back to 470, it would be at 478.
  EXPECT_THAT(see("p1pencil.png").value().centre(), IsAt(inWindow({503, 710}), 1));

  const double start = player.time();
  player.down(inWindow({443, 628}));
  player.dragTo(inWindow({509, 640}));
  // The line is complete at 510: with the finger at 509 the step is still open, and one unit more
  // finishes it.
  EXPECT_FALSE(isDone(kMarker));
  player.move(inWindow({510, 640}));
  EXPECT_TRUE(isDone(kMarker));
  EXPECT_EQ(player.timesHeard(kClick, start), 0);
  EXPECT_TRUE(see(kShutEyes));
}

// The lips

TEST(LipPreparation, TheMarkerDrawsOnlyToTheRightAndTheHandShowsHowToGoOn) {
  Player player(SceneId::Phase3_Lips1);
  playUpTo(player, kMarker);
  makeMove(player);
  player.drag(inWindow({250, 500}), inWindow({400, 500}));
  player.down(inWindow({380, 500}));
  player.dragTo(inWindow({440, 500}));
  player.dragTo(inWindow({300, 500}));
  player.lift();
  // 440 was the furthest reach and the marker's centre is 4 to the right of it; the way back to
  // 300 leaves it there.
  EXPECT_NEAR(see("lipsMarkerUse.png").value().centre().x, 444, 0.1);
  EXPECT_FALSE(isDone(kMarker));

  const Vec2 resume = watchHints(player).slide.value().from;
  // Two units are enough, as the line was nearly complete and the hint starts from where it
  // stopped.
  player.drag(resume, resume + Vec2{2, 0});
  EXPECT_TRUE(isDone(kMarker));
}

// The nose

TEST(NosePreparation, EnteringClearsTheFirstNineSteps) {
  Player player(SceneId::Phase3_Lips1);
  gameState.progress.Nose_Finish_Tool.fill(true);
  player.tapOn("SettingNext.png");
  ASSERT_TRUE(player.waitForScene(SceneId::Phase4_Nose1));
  // The steps 1 to 9 are cleared on entry, while 10 to 13 keep the value they were filled with.
  for (int step = 1; step <= 13; ++step) EXPECT_EQ(isDone(step), step > 9) << step;
}

TEST(NosePreparation, ATissueLiftedOffItsBoxStaysInHandAndItsBadgeKeepsOffTheChecklist) {
  Player player(SceneId::Phase4_Nose1);
  pickUp(player);
  player.dragTo(kBesideHer);
  player.up(kBesideHer + Vec2{300, 0});
  EXPECT_FALSE(isTopBarShown());
  player.tapOn("Injury_Small_Borad.png");
  player.wait(0.5);
  const std::vector<Seen> pictures = seeAll();
  // The place in the list stands for the drawing order, so the badge must come before the
  // checklist's button. A missing badge fails too, because find then gives the end of the list.
  EXPECT_LT(std::ranges::find(pictures, "phase4hint1.png", &Seen::name),
            std::ranges::find(pictures, "Injury_Borad_Close.png", &Seen::name));
  player.tapOn("Injury_Borad_Close.png");

  player.drag(kBesideHer, inWindow({385, 600}));
  // The tissue that was left in hand must still work once the checklist has been closed.
  EXPECT_TRUE(player.waitUntil([] { return isDone(kTissue); }, 2.2));
}

/// A touch on the nose's lamp, which is taken by its head alone.
struct LampTouch {
  std::string_view name;
  Vec2 place;  ///< in the scene
  bool grabs;
  // Letting go lowers the lamp by 66, and the area that takes it moves along: (703, 749) becomes
  // (703, 683), and the old place no longer answers.
  bool afterLettingGo = false;  ///< the lamp lies lower once it has been let go
};

void PrintTo(const LampTouch& touch, std::ostream* out) {
  *out << touch.name;
}

class NoseLamp : public testing::TestWithParam<LampTouch> {
 protected:
  Player player{SceneId::Phase4_Nose1};
};

// The lamp's centre is at (743, 689), and at (743, 623) once it has been let go.
INSTANTIATE_TEST_SUITE_P(
    , NoseLamp,
    testing::Values(LampTouch{"OnItsHead", {703, 749}, true}, LampTouch{"JustAboveTheCentre", {720, 694}, true},
                    LampTouch{"AtTheTopOfItsHead", {660, 785}, true},
                    LampTouch{"JustBelowTheCentre", {720, 684}, false}, LampTouch{"OnTheLowerHalf", {700, 600}, false},
                    LampTouch{"OnTheFoot", {740, 535}, false}, LampTouch{"AboveTheHead", {700, 800}, false},
                    LampTouch{"BesideTheHead", {613, 720}, false},
                    LampTouch{"OnItsHeadWhereItWasLetGo", {703, 683}, true, true},
                    LampTouch{"WhereItsHeadWasBefore", {703, 749}, false, true},
                    LampTouch{"OnTheLowerHalfWhereItWasLetGo", {720, 615}, false, true}),
    testing::PrintToStringParamName());

// The cases put the lower bound at the lamp's centre, since 694 takes it and 684 does not, and the
// upper one between 785 and 800.
TEST_P(NoseLamp, IsTakenOnlyByTheUpperMiddleOfItsBox) {
  playUpTo(player, kLamp);
  if (GetParam().afterLettingGo) {
    player.down(inWindow({703, 749}));
    player.dragTo({750, 600});
    player.lift();
  }
  // Read after the lamp may have been let go, so that a touch that misses is compared with where
  // it lies now.
  const Vec2 lamp = see("p1light_off.png").value().centre();
  player.down(inWindow(GetParam().place));
  EXPECT_EQ(see("p1light_on.png").has_value(), GetParam().grabs);
  const Vec2 onward = inWindow({680, 700});  // short of the nose
  player.move(onward);
  const std::optional<Seen> lit = see("p1light_on.png");
  EXPECT_EQ(lit.has_value(), GetParam().grabs);
  // A lamp that is taken puts its centre on the finger, wherever on the head it was touched; one
  // that is missed has not moved.
  EXPECT_THAT((lit ? *lit : see("p1light_off.png").value()).centre(), IsAt(GetParam().grabs ? onward : lamp, 1));
}

/// A tool that is let go where its box does not hold the finger.
struct LetGoBeside {
  std::string_view name;
  SceneId scene;
  int step;
  std::string_view carried;  ///< its picture while it is in hand
  Vec2 lift;                 ///< where the finger lifts, from where it was last
};

void PrintTo(const LetGoBeside& tool, std::ostream* out) {
  *out << tool.name;
}

class ToolLetGoBeside : public testing::TestWithParam<LetGoBeside> {
 protected:
  Player player{GetParam().scene};
};

INSTANTIATE_TEST_SUITE_P(
    , ToolLetGoBeside,
    testing::Values(LetGoBeside{"NoseTissue", SceneId::Phase4_Nose1, kTissue, "p1tissueBig.png", {300, 0}},
                    LetGoBeside{"NoseSyringe", SceneId::Phase4_Nose1, kSyringe, "p1syringe_3.png", {300, 0}},
                    // It rides above the finger, so that an ordinary lift is beside it.
                    LetGoBeside{"NosePencil", SceneId::Phase4_Nose1, kMarker, "p1pencil_icon_use_nose.png", {0, 0}},
                    LetGoBeside{"NoseCloth", SceneId::Phase4_Nose1, kCloth, "p1towel_icon_move.png", {300, 0}},
                    // It rides a little above the finger, which an ordinary lift stays under.
                    LetGoBeside{"EyePencil", SceneId::phase1Eyeview1, kMarker, "p1pencil.png", {200, 0}}),
    testing::PrintToStringParamName());

TEST_P(ToolLetGoBeside, StaysWhereItLiesInHandAndTheNextDragFromItMovesItOn) {
  const LetGoBeside& tool = GetParam();
  playUpTo(player, tool.step);
  pickUp(player);
  player.dragTo(kBesideHer);
  // Measured while the finger still carries the tool, since the lift may be far from it and must
  // not shift it.
  const Vec2 fromFinger = see(tool.carried).value().centre() - kBesideHer;
  player.up(kBesideHer + tool.lift);
  player.wait(1);
  const std::optional<Seen> lying = see(tool.carried);
  ASSERT_TRUE(lying) << "it went back";
  EXPECT_THAT(lying->centre(), IsAt(kBesideHer + fromFinger));
  EXPECT_FALSE(see(kHandPicture) || isTopBarShown());

  const Vec2 further = kBesideHer + Vec2{100, 0};
  player.down(lying->centre());
  player.dragTo(further);
  // The tool is touched at its centre but returns to its usual distance from the finger, so it
  // ends up exactly 100 to the right of where it lay.
  EXPECT_THAT(see(tool.carried).value().centre(), IsAt(further + fromFinger));
  player.up(further + tool.lift);
  EXPECT_FALSE(isDone(tool.step));
  // The hints lead on from there.
  playThroughStep(player, tool.step);
}

TEST(NosePreparation, AStartedPencilMakesItsFourStrokesAtItsOwnPaceUnderAnyDrag) {
  Player player(SceneId::Phase4_Nose1);
  playUpTo(player, kMarker);
  pickUp(player);
  player.wait(0.5);
  player.move(inWindow({420, 600}));
  // This move starts the strokes, and they go on after the lift, so the time is taken before it.
  const double firstStroke = player.time();
  player.lift();

  player.down(kBesideHer);
  while (!isDone(kMarker) && player.time() < firstStroke + 5) player.move(kBesideHer);
  // Four strokes have three gaps of 0.71 seconds between them, so the step is finished after about
  // 2.13. The limit of 5 seconds in the loop only ends a run that never finishes.
  EXPECT_NEAR(player.time() - firstStroke, 3 * 0.71, 0.1);
  EXPECT_EQ(player.timesHeard("pencil mark .mp3"), 1);
}

}  // namespace
}  // namespace dornquill
