/*
 * Plays the three nose close-ups that follow the first nose scene: the cut, the broken bone and
 * the stitches, steps 5 to 13 of kNoseView. Tools are picked from the panel below and moved onto
 * the patient above; a release in the wrong place sends them back. Most tests first reach a step
 * by the game's own hints, then try one thing by hand, and read the outcome from finishedSteps,
 * the sounds and the pictures. The steps build on each other, so a test must play through the one
 * before its own.
 */
#include "tests/game/Play.h"
#include "tools/walkthrough/Hints.h"

namespace dornquill {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kKnifeIcon = "knaif_icon.png";
constexpr std::string_view kKnife = "phase2_tool2_use_cutter.png";
constexpr std::string_view kTube = "Tube_use_nose.png";
constexpr std::string_view kNeedle = "needleThread3.png";
// Where the finger has to be for the knife to stand on the start of the cut: the knife's probe is
// offset by (-60, 45), and (421 - 60, 483 + 45) is (361, 528).
constexpr Vec2 kCutStart{421, 483};

using ZoomedNose = SceneTest<SceneId::Phase4_Nose2>;

// Before each of the three steps its tool is let go of too early and must return to the panel. The
// steps are then played by the hints, and the prompts and finished steps at the end show that the
// early releases neither finished nor repeated anything.
TEST_F(ZoomedNose, IsPlayedByItsHintsAfterEarlyReleases) {
  player.tapOn(kKnifeIcon);
  EXPECT_THAT(player.subjects("sound"), IsEmpty()) << "it is not the knife's turn";
  expectToGoBack(player, "cotton_use.png", "cotton_use_move.png");
  playThroughStep(player, 5);
  expectToGoBack(player, kKnifeIcon, kKnife);
  playThroughStep(player, 6);
  expectToGoBack(player, "p4scissor_icon.png", "phase2_panel_tool_6.png");
  // Noted while the icon still shows, because after step 7 it can no longer be looked up.
  const Vec2 lastIcon = see("p4scissor_icon2.png").value().centre();
  playThroughStep(player, 7);
  EXPECT_FALSE(see("p4scissor_icon.png"));

  player.tap(lastIcon);
  EXPECT_FALSE(see("p4scissor_icon2.png")) << "a hidden icon takes no touch";
  player.tapOn("phase2_panel_tool_7.png");
  player.wait(0.9);
  EXPECT_TRUE(see("nose_problem4.png"));
  EXPECT_THAT(promptsHeard(player),
              ElementsAre("WIPE THE NOSE PROPERLY .mp3", "MAKE THE SCAR CAREFULLY .mp3", "WIDEN THE SCAR .mp3"));
  EXPECT_THAT(finishedSteps(kNoseView), ElementsAre(5, 6, 7));
  EXPECT_TRUE(player.waitForScene(SceneId::Phase4_Nose3, 0.7));
}

// Each move on the line counts as a rub, even to the point where the finger already is. Two rounds
// of 40 make 80, and picking the cotton up a third time adds none; the next move is the 81st and
// finishes step 5. The count therefore has to outlive the release.
TEST_F(ZoomedNose, TheCottonNeeds81RubsOverAnyNumberOfPicks) {
  constexpr Vec2 kOnLine{392, 420};
  for (int round = 0; round < 2; ++round) {
    pick("cotton_use.png");
    for (int rub = 0; rub < 40; ++rub) moveTo(kOnLine);
    // Off the line before letting go, so the way out adds no rub.
    moveTo({100, 420});
    player.lift();
  }
  pick("cotton_use.png");
  EXPECT_THAT(finishedSteps(kNoseView), IsEmpty());
  moveTo(kOnLine);
  EXPECT_THAT(finishedSteps(kNoseView), ElementsAre(5));
}

/// A tool taken from the panel by one move of the finger to a place near where it takes effect.
struct Probe {
  // Becomes the name of the test, so it has to be unique and made of letters, digits or
  // underscores.
  std::string_view name;
  SceneId scene;
  int stepBefore;  ///< the step to play through by the hints first
  // The panel's picture and the one in use can be the same, as they are for the support.
  std::string_view icon;
  std::string_view inUse;
  Vec2 finger;  ///< in the scene
  bool lands;
};

void PrintTo(const Probe& probe, std::ostream* out) {
  *out << probe.name;
}

class NoseProbe : public testing::TestWithParam<Probe> {
 protected:
  // Built from the parameter, which is already set when the fixture is constructed.
  Player player{GetParam().scene};
};

// The knife is set on the start of the cut, (361, 528), when its probe holds that point: the probe is 50 x 50 about
// the finger + (-60, 45), a little above the blade's drawn tip. The support is dropped when its own box holds
// (390, 640): 27 x 60 about the finger.
constexpr Vec2 kProbeOnStart = Vec2{361, 528} - Vec2{-60, 45};
constexpr Vec2 kFracture{390, 640};

// The offsets lie on either side of the boxes' edges. The knife's probe reaches 25 from its
// middle, so 23 lands and 28 does not. The support's box reaches 13.5 to the side and 30 up or
// down, so 12 and 28 land while 16 and 33 do not. A change to a box's size moves these limits.
INSTANTIATE_TEST_SUITE_P(, NoseProbe,
                         testing::Values(Probe{"KnifeJustLeftOfTheStart", SceneId::Phase4_Nose2, 5, kKnifeIcon, kKnife,
                                               kProbeOnStart + Vec2{-23, 0}, true},
                                         Probe{"KnifeJustRightOfTheStart", SceneId::Phase4_Nose2, 5, kKnifeIcon, kKnife,
                                               kProbeOnStart + Vec2{23, 0}, true},
                                         Probe{"KnifeJustBelowTheStart", SceneId::Phase4_Nose2, 5, kKnifeIcon, kKnife,
                                               kProbeOnStart + Vec2{0, -23}, true},
                                         Probe{"KnifeTooFarLeft", SceneId::Phase4_Nose2, 5, kKnifeIcon, kKnife,
                                               kProbeOnStart + Vec2{-28, 0}, false},
                                         Probe{"KnifeTooFarRight", SceneId::Phase4_Nose2, 5, kKnifeIcon, kKnife,
                                               kProbeOnStart + Vec2{28, 0}, false},
                                         Probe{"KnifeTooLow", SceneId::Phase4_Nose2, 5, kKnifeIcon, kKnife,
                                               kProbeOnStart + Vec2{0, -28}, false},
                                         Probe{"SupportJustBesideTheCrack", SceneId::Phase4_Nose3, 9, "nose_tool.png",
                                               "nose_tool.png", kFracture + Vec2{12, 0}, true},
                                         Probe{"SupportJustAboveTheCrack", SceneId::Phase4_Nose3, 9, "nose_tool.png",
                                               "nose_tool.png", kFracture + Vec2{0, 28}, true},
                                         Probe{"SupportTooFarBeside", SceneId::Phase4_Nose3, 9, "nose_tool.png",
                                               "nose_tool.png", kFracture + Vec2{-16, 0}, false},
                                         Probe{"SupportTooFarAbove", SceneId::Phase4_Nose3, 9, "nose_tool.png",
                                               "nose_tool.png", kFracture + Vec2{0, 33}, false}),
                         testing::PrintToStringParamName());

TEST_P(NoseProbe, LandsOnlyWhenItsProbeHoldsTheTarget) {
  playThroughStep(player, GetParam().stepBefore);
  player.wait(1.1);  // until the tool is offered
  player.down(see(GetParam().icon).value().centre());
  player.wait(0.4);  // the pick's wobble is over
  // One leap from the panel to the place, so nothing on the way can set the tool down first.
  player.move(inWindow(GetParam().finger));
  player.lift();
  // A tool that has landed stays on the patient; one that has not goes back to the panel.
  const std::vector<Seen> inUse = seeAll(GetParam().inUse);
  // The panel lies in the lower half of the window and the nose in the upper. All pictures of that
  // name are looked at, since the support's icon in the panel looks the same as the support in
  // use.
  const bool isOnThePatient = std::ranges::any_of(inUse, [](const Seen& seen) { return seen.centre().y > kCentre.y; });
  EXPECT_EQ(isOnThePatient, GetParam().lands);
}

// The slide is asked for after the knife has been set on the start, as the hint depends on where
// the tool is.
TEST_F(ZoomedNose, FollowingTheFirstSlideFinishesTheCut) {
  playThroughStep(player, 5);
  pick(kKnifeIcon);
  moveTo(kCutStart);
  followSlide(player, watchHints(player).slide.value());
  EXPECT_THAT(finishedSteps(kNoseView), ElementsAre(5, 6));
}

TEST_F(ZoomedNose, APausedCutKeepsItsLengthAndIsFinishedByTheSecondSlide) {
  playThroughStep(player, 5);
  // Noted before the knife is picked, since the same spot is needed for the second pick.
  const Vec2 icon = see(kKnifeIcon).value().centre();
  player.down(icon);
  moveTo(kCutStart);
  // Opens the cut downwards from 483 to 356, a length of 127. The move back up to 450 must not
  // shorten it, nor may setting the knife on the start again, which is why the box is compared
  // after both.
  moveTo({421, 356});
  const Rect cut = see("nose_problem2.png").value().box;
  moveTo({421, 450});
  player.lift();
  player.drag(icon, inWindow(kCutStart));
  EXPECT_EQ(see("nose_problem2.png").value().box, cut);
  EXPECT_FALSE(isTopBarShown());
  EXPECT_THAT(finishedSteps(kNoseView), ElementsAre(5));

  const Slide slide = watchHints(player).slide.value();
  // The hint may slide either way, but the cut grows downwards. Sorting the ends by height makes
  // the drag start at the top.
  const auto [bottom, top] = std::ranges::minmax(slide.from, slide.to, {}, &Vec2::y);
  player.drag(top, bottom);
  EXPECT_THAT(finishedSteps(kNoseView), ElementsAre(5, 6));
}

using NoseXRay = SceneTest<SceneId::Phase4_Nose3>;

TEST_F(NoseXRay, IsPlayedByItsHintsAfterEarlyReleases) {
  EXPECT_THAT(player.subjects("sound"), ElementsAre("aw there is something wrong with the nose bone .mp3"));
  expectToGoBack(player, "tweezers_icon.png", "tweezers_icon (2).png");
  makeMove(player);
  // Bringing the tweezers to the bone is half of step 8; the tap that follows does the rest.
  EXPECT_THAT(finishedSteps(kNoseView), IsEmpty()) << "the tweezers wait for a tap";
  // The second tap comes while the first is still at work and must not turn the bone again; "bone
  // fix.mp3" heard once confirms it.
  player.tapOn("p4down.png");
  player.tapOn("p4down.png");
  player.wait(1);
  // The box around a slanted picture has another width than that of the upright one, so the width
  // serves as a measure of the angle.
  EXPECT_NEAR(see("bone.png").value().box.width, 120, 0.1) << "the bone is upright";
  EXPECT_EQ(player.timesHeard("bone fix.mp3"), 1);

  expectToGoBack(player, "ointment_icon.png", kTube);
  // Plays what is left, the ointment and the support, through to the next scene.
  ASSERT_TRUE(playScene(player));
  EXPECT_EQ(player.scene(), SceneId::Phase4_Nose4);
  EXPECT_THAT(finishedSteps(kNoseView), ElementsAre(8, 9, 10));
  EXPECT_THAT(promptsHeard(player), ElementsAre("PLACE THE BONE PERFECTLY .mp3", "APPLY THE ANTISEPTIC SOLUTION .mp3",
                                                "PLACE A SUPPORT .mp3"));
}

// Once a tool has landed, a touch on its old place in the panel must not pick it up. If it did,
// the tool would jump down to the finger and its centre would fall into the lower half.
TEST_F(NoseXRay, AToolOnTheNoseCannotBePickedFromThePanelAgain) {
  playThroughStep(player, 8);
  for (const auto& [icon, inUse] : {std::pair{"ointment_icon.png", kTube}, {"nose_tool.png", "nose_tool.png"}}) {
    player.wait(1.1);
    const Vec2 spot = see(icon).value().centre();
    player.down(spot);
    moveTo({385, 620});  // where both land
    player.lift();
    player.down(spot);
    EXPECT_GT(see(inUse).value().centre().y, kCentre.y) << icon;
    player.lift();
  }
}

using NoseStitches = SceneTest<SceneId::Phase4_Nose4>;

TEST_F(NoseStitches, FiveTapsSewTheCutAndTheNeedleNeverLeavesIt) {
  expectToGoBack(player, "needleThread1.png", kNeedle);
  makeMove(player);
  // Stays in force to the end of the test and runs on each frame, so a needle that strays sideways
  // for a moment in mid-swing is caught too. Frames without a needle pass.
  player.onFrame = [] {
    for (const Seen& needle : seeAll(kNeedle)) EXPECT_NEAR(needle.centre().x, 417, 0.1);
  };
  for (std::size_t stitches = 1; stitches <= 5; ++stitches) {
    EXPECT_FALSE(isTopBarShown());
    player.tapOn(kNeedle);
    // Dropped while the needle swings: after each round the number of stitches has gone up by one,
    // not two.
    player.tapOn(kNeedle);  // in mid-swing
    player.wait(1);
    EXPECT_EQ(seeAll("skq.png").size(), stitches);
  }
  EXPECT_TRUE(see("nose_problem1.png"));
  EXPECT_THAT(finishedSteps(kNoseView), ElementsAre(11));

  // With the cut closed, a tap where the needle used to be must sew nothing more. The ointment is
  // laid on first, and the count of stitch sounds stays at five.
  pick("ointment_icon.png");
  moveTo({370, 530});
  player.lift();
  player.tap(inWindow({417, 510}));
  EXPECT_EQ(player.timesHeard("stitch down.mp3"), 5);
}

// While the needle waits the top bar is out of sight, yet its buttons' places can still be tapped.
// The three points lie along the bar, and 1.5 s would be time enough for a button to change the
// scene. The needle itself must still answer afterwards.
TEST_F(NoseStitches, TheHiddenTopBarTakesNoTouchWhileTheNeedleWaits) {
  makeMove(player);
  ASSERT_TRUE(see(kNeedle));
  ASSERT_FALSE(isTopBarShown());
  const double start = player.time();
  for (const float x : {60.0f, 180.0f, 710.0f}) player.tap(inWindow({x, kTopBarY}));
  player.wait(1.5);
  EXPECT_EQ(player.scene(), SceneId::Phase4_Nose4);
  EXPECT_THAT(player.subjects("sound", start), IsEmpty()) << "a press would click";
  player.tapOn(kNeedle);
  player.wait(1);
  EXPECT_EQ(seeAll("skq.png").size(), 1);
}

// Step 13 takes two bandaids, and the first alone does not finish it. The panel's picture stays
// the same, but the tool in use changes from Use_Bandaids2 to Use_Bandaids1, so each is let go of
// early once.
TEST_F(NoseStitches, TheLevelEndsAfterTheSecondBandaid) {
  playThroughStep(player, 12);
  expectToGoBack(player, "Bandaids_panel.png", "Use_Bandaids2.png");
  makeMove(player);
  EXPECT_TRUE(see("Use_Bandaids2.png"));
  EXPECT_THAT(finishedSteps(kNoseView), ElementsAre(11, 12));
  expectToGoBack(player, "Bandaids_panel.png", "Use_Bandaids1.png");

  ASSERT_TRUE(playLevel(player));
  EXPECT_THAT(finishedSteps(kNoseView), ElementsAre(11, 12, 13));
  EXPECT_THAT(promptsHeard(player), ElementsAre("STITCH THE SCAR .mp3", "APPLY THE CREAM.mp3",
                                                "PUT ON THE BANDADES.mp3", "WOW MY NOSE IS MUCH BETTER NOW.mp3"));
  EXPECT_EQ(player.timesHeard("cover it with the cotton piece .mp3"), 1);
  EXPECT_THAT(player.subjects("sound"), Contains("Finish Particle.mp3"));
}

// The badges of a scene are numbered pictures: the pattern takes the numbers from 1 to count, as
// in nhint1.png to nhint4.png.
struct Badges {
  SceneId scene;
  std::string_view pattern;
  int count;
};

void PrintTo(const Badges& badges, std::ostream* out) {
  *out << nameOf(badges.scene);
}

class NoseBadges : public testing::TestWithParam<Badges> {
 protected:
  // Gives the lowest-numbered badge in sight, or nothing if no tool is waiting on the patient.
  std::optional<Seen> badgeShown() const {
    for (int number = 1; number <= GetParam().count; ++number) {
      if (std::optional<Seen> badge = see(numbered(GetParam().pattern, number))) return badge;
    }
    return std::nullopt;
  }

  Player player{GetParam().scene};
};

INSTANTIATE_TEST_SUITE_P(, NoseBadges,
                         testing::Values(Badges{SceneId::Phase4_Nose2, "phase4_Nose_2_%d.png", 4},
                                         Badges{SceneId::Phase4_Nose3, "phase4_Nose_4%d.png", 3},
                                         Badges{SceneId::Phase4_Nose4, "nhint%d.png", 4}),
                         testing::PrintToStringParamName());

TEST_P(NoseBadges, TheOpenChecklistCoversTheBadgeOfAToolThatWaitsOnThePatient) {
  // Plays on by the hints until a badge shows. The limit of 20 moves ends the loop if none ever
  // does, and the assertion below then fails.
  for (int move = 0; move < 20 && !badgeShown(); ++move) makeMove(player);
  const std::optional<Seen> badge = badgeShown();
  ASSERT_TRUE(badge);
  player.tapOn("Injury_Small_Borad.png");
  player.wait(0.5);
  const std::vector<Seen> pictures = seeAll();
  // A picture earlier in the list is taken to lie beneath a later one, so the badge has to come
  // before the checklist's close button. It must also still be in the list: if it were gone, the
  // search would give the end, which comes before nothing.
  EXPECT_LT(std::ranges::find(pictures, badge->name, &Seen::name),
            std::ranges::find(pictures, "Injury_Borad_Close.png", &Seen::name));
}

}  // namespace
}  // namespace dornquill
