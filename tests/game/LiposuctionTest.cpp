/*
 * Plays the surgery scenes by touches, from the view of the whole patient to the close-ups, and
 * checks the order of the tools, where they take hold, what is heard and which steps gameState
 * ticks. Helpers read the hints in sight and act on them to bring a scene to a tool; from there a
 * test moves the finger itself. An area takes seven steps, from its syringe to its second bandage,
 * and a close-up scene hands over once its last area is done. The same tests run over scenes that
 * differ in areas, counts and mirroring.
 */
#include "liposuction/Wound.h"
#include "tests/game/Play.h"
#include "tests/game/WidgetTest.h"
#include "tools/walkthrough/Hints.h"

namespace dornquill {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// An area uses the tools in this order: the syringe for step 1, then scalpel, suction tool,
// cotton, lotion and needle for steps 2 to 6, and the two bandages, gauze before plaster, for step
// 7. A plaster in the panel therefore means that steps 1 to 6 are done.
constexpr std::string_view kSyringe = "ph5_tool_use4.png";
constexpr std::string_view kScalpel = "ph5_tool_use5.png";
constexpr std::string_view kSuctionTool = "ph5_tool_use6.png";
constexpr std::string_view kCotton = "ph5_tool_use7.png";
constexpr std::string_view kLotion = "ph5_tool_use8.png";
constexpr std::string_view kNeedle = "ph5_tool_use9.png";
constexpr std::string_view kGauze = "ph5_tool_use10.png";
constexpr std::string_view kPlaster = "ph5_tool_use11.png";
constexpr std::string_view kMachineButton = "ph5_fat_machine_part2.png";
constexpr std::string_view kSmallBoard = "Injury_Small_Borad.png";
constexpr std::string_view kStitchMark = "ph5_stich.png";

/// Longer than the rest that the touch takes after a lift.
constexpr double kRest = 0.35;

/// How far a tapping hand's fingertip moves as it taps; a needle rises by more after each stitch.
constexpr float kTapHandWobble = 4;

/// Plays by the hints until a picture is in sight and has come to rest.
void playUntilSeen(Player& player, std::string_view picture) {
  const auto isSeen = [picture] { return see(picture).has_value(); };
  // Each round first waits up to four seconds for the picture to come by itself and makes a move
  // only if it has not, so a picture already in sight costs no move. The limit of 100 ends the
  // loop when the hints lead nowhere. The ASSERT then leaves just this function, and the calling
  // test goes on.
  for (int move = 0; move < 100 && !player.waitUntil(isSeen, 4); ++move) makeMove(player);
  ASSERT_TRUE(isSeen()) << picture;
  player.wait(1);
}

/// Picks a tool up, and in one jump brings a pixel of it to the tip of the arrow.
void bringToArrow(Player& player, std::string_view tool, Vec2 tipPixel) {
  player.down(see(tool).value().centre());
  // The arrow is read while the tool is held, before the tool is moved.
  const Vec2 arrow = watchHints(player).arrow.value();
  constexpr Vec2 kAside{384, 100};
  player.move(kAside);
  // The tool follows the finger at a fixed distance, so the finger has to move by as much as the
  // pixel still lacks. With the pixel at (391, 290) and the arrow at (600, 700), the finger goes
  // from (384, 100) to (593, 510), which shifts the pixel by the same (209, 410) onto the arrow.
  // The finger stays down.
  player.move(kAside + arrow - see(tool).value().pixel(tipPixel));
}

/// What is heard of the voice and of the tools that work by taps.
std::vector<std::string> linesAndTaps(const Player& player) {
  // The sounds keep their order and their repeats; the listed noises are taken out wherever they
  // occur, so that a test can compare the rest with a fixed list.
  std::vector<std::string> sounds = player.subjects("sound");
  for (const char* noise : {"Other button.mp3", "PARTICLE 1.mp3", "cotton rub.mp3", "scalpel cut.mp3"}) {
    std::erase(sounds, noise);
  }
  return sounds;
}

constexpr std::string_view kUpperLine = "ph5_left_stomach_line.png";
constexpr std::string_view kLowerLine = "ph5_left_stomach_Lline.png";
constexpr std::string_view kLegLine = "ph5_left_leg_line.png";

// What sets one area apart from another. cutMoves is the number of equal moves along the shown
// slide that finishes the cut, and stitches is the number of taps on the needle that closes the
// wound.
struct AreaCase {
  View view;
  int cutMoves;
  int stitches;
  std::string_view cutLine;
  /// The cut line goes at the first cut point, and the first bandage takes the stitch marks away.
  bool isLower = false;
};

// A scene with its areas in the order in which they are played. The tests walk through them in
// turn, so each area has to be finished before the next can be expected.
struct SceneCase {
  SceneId scene;
  SceneId next;
  bool mirrored;
  std::vector<AreaCase> areas;
};

void PrintTo(const SceneCase& sceneCase, std::ostream* out) {
  *out << nameOf(sceneCase.scene);
}

class EachCloseUp : public testing::TestWithParam<SceneCase> {
 protected:
  EachCloseUp() {
    // The first scene starts with the whole patient, so it is played up to its close-up here. The
    // other scenes are taken as they start.
    if (GetParam().scene == SceneId::FatGirlSurgeryView) playUntilSeen(player, "ph5_left_side_char.png");
  }

  Player player{GetParam().scene};
};

INSTANTIATE_TEST_SUITE_P(Liposuction, EachCloseUp,
                         testing::Values(SceneCase{SceneId::FatGirlSurgeryView,
                                                   SceneId::FatGirlSurgeryViewPart2,
                                                   false,
                                                   {{kUpperLeftStomachView, 27, 9, kUpperLine},
                                                    {kLowerLeftStomachView, 10, 5, kLowerLine, true}}},
                                         SceneCase{SceneId::FatGirlSurgeryViewPart2,
                                                   SceneId::FatGirlSurgeryViewPart3,
                                                   true,
                                                   {{kUpperRightStomachView, 27, 9, kUpperLine},
                                                    {kLowerRightStomachView, 10, 5, kLowerLine, true}}},
                                         SceneCase{SceneId::FatGirlSurgeryViewPart3,
                                                   SceneId::FatGirlSurgeryViewPart4,
                                                   false,
                                                   {{kRightHandView, 27, 9, kUpperLine}}},
                                         SceneCase{SceneId::FatGirlSurgeryViewPart4,
                                                   SceneId::FatGirlSurgeryViewPart5,
                                                   true,
                                                   {{kLeftHandView, 27, 9, kUpperLine}}},
                                         SceneCase{SceneId::FatGirlSurgeryViewPart5,
                                                   SceneId::FatGirlSurgeryViewPart6,
                                                   false,
                                                   {{kRightLegView, 29, 9, kLegLine}}},
                                         SceneCase{SceneId::FatGirlSurgeryViewPart6,
                                                   SceneId::FatGirlSurgeryViewPart7,
                                                   true,
                                                   {{kLeftLegView, 29, 9, kLegLine}}}));

TEST_P(EachCloseUp, FinishesItsOwnAreasAndHandsOverHalfASecondLater) {
  for (const AreaCase& area : GetParam().areas) {
    // Sounds of an earlier area of the same scene must not count, so each area is measured from
    // its own start.
    const double start = player.time();
    playUntilSeen(player, kPlaster);
    EXPECT_EQ(player.timesHeard("stitch.mp3", start), area.stitches);
    EXPECT_EQ(gameState.Runnnig_View, area.view);
    EXPECT_THAT(finishedSteps(area.view), ElementsAre(1, 2, 3, 4, 5, 6));
    const Vec2 boardAtRest = see(kSmallBoard).value().centre();
    bringToArrow(player, kPlaster, {70, 90});
    player.lift();
    EXPECT_THAT(finishedSteps(area.view), ElementsAre(1, 2, 3, 4, 5, 6, 7));
    // Together with the 0.15 seconds allowed below, this encloses the half second before the scene
    // changes: still the old scene after 0.4, the next one by 0.55.
    player.wait(0.4);
    const bool boardJumps = distance(see(kSmallBoard).value().centre(), boardAtRest) > 0.5f;
    // The small board shifts after the bandage in the upper left stomach's view and in no other.
    EXPECT_EQ(boardJumps, area.view == kUpperLeftStomachView);
  }
  EXPECT_EQ(player.scene(), GetParam().scene);
  EXPECT_TRUE(player.waitForScene(GetParam().next, 0.15)) << "without a transition";
  EXPECT_THAT(player.subjects("missing"), IsEmpty());
}

TEST_P(EachCloseUp, WorkingEachToolsEndAboutAndOnPastTheTipOfItsArrowPlacesItAtTheFirstTry) {
  for (const AreaCase& area : GetParam().areas) {
    const double start = player.time();
    const Vec2 fingertip = watchHints(player).tappingHand.value();
    // In a mirrored scene the tapping hand is on the left half of the window, otherwise on the
    // right.
    EXPECT_EQ(fingertip.x < kCentre.x, GetParam().mirrored);
    player.tap(fingertip);
    player.wait(1);
    pickAndCarry(player, see(kSyringe).value().centre());
    player.lift();
    EXPECT_EQ(player.timesHeard("be careful with the injection.mp3", start), 1);

    playUntilSeen(player, kScalpel);
    pickAndCarry(player, see(kScalpel).value().centre());
    player.lift();
    const Slide slide = watchHints(player).slide.value();
    player.down(slide.from);
    // The slide is cut into equal parts, for 27 moves at 1/27, 2/27 and so on up to its end. The
    // ASSERT before each move fails if the cut is done too early, and the check after the loop
    // fails if the last move does not finish it.
    for (int move = 1; move <= area.cutMoves; ++move) {
      ASSERT_THAT(finishedSteps(area.view), ElementsAre(1)) << "before move " << move;
      player.move(mix(slide.from, slide.to, static_cast<float>(move) / static_cast<float>(area.cutMoves)));
    }
    player.lift();
    EXPECT_THAT(finishedSteps(area.view), ElementsAre(1, 2));

    playUntilSeen(player, kNeedle);
    pickAndCarry(player, see(kNeedle).value().centre());
    player.lift();
    EXPECT_EQ(player.timesHeard("be careful while taking stitches.mp3", start), 1);
    // The hand taps on the needle before each stitch, at the same place on it as the needle rises.
    const auto handOnNeedle = [this] { return watchHints(player).tappingHand.value() - see(kNeedle).value().centre(); };
    const Vec2 firstPlace = handOnNeedle();
    for (int stitch = 1; stitch <= area.stitches; ++stitch) {
      // The place is measured from the needle's centre and read afresh each time, because the
      // needle rises between stitches. A hand that stayed behind would drift further from the
      // first place with each stitch.
      const Vec2 place = handOnNeedle();
      EXPECT_LT(distance(place, firstPlace), kTapHandWobble) << "before stitch " << stitch;
      player.tap(see(kNeedle).value().centre() + place);
      // Gives the needle time to rise before the hand is read again.
      player.wait(0.7);
    }
    EXPECT_THAT(finishedSteps(area.view), ElementsAre(1, 2, 3, 4, 5, 6));
    // The step is left out for the last area, where finishing it would hand over to the next
    // scene. Between areas it is needed, as the next one begins after it.
    if (area.view != GetParam().areas.back().view) playThroughStep(player, 7);
  }
}

TEST_P(EachCloseUp, TheWoundShowsItsLineItsStitchesAndTheirRemovalAtTheirSteps) {
  for (const AreaCase& area : GetParam().areas) {
    SCOPED_TRACE(area.cutLine);
    // A few moves by the hints may be needed to open the area; if its view runs already, none is
    // made.
    for (int move = 0; move < 3 && gameState.Runnnig_View != area.view; ++move) makeMove(player);
    playThroughStep(player, 1);
    EXPECT_FALSE(see(area.cutLine));
    player.wait(0.8);
    EXPECT_TRUE(see(area.cutLine)) << "once the syringe is done";

    makeMove(player);  // the scalpel at the top of the line
    const Slide slide = watchHints(player).slide.value();
    const Vec2 scalpelAtRest = see(kScalpel).value().centre();
    player.down(slide.from);
    // The finger advances by hundredths of the slide until the scalpel has moved by half a point
    // or more, which shows that it has reached the first cut point. Small moves keep it from
    // running on past that point before the line is looked at.
    for (int move = 1; move <= 100 && distance(see(kScalpel).value().centre(), scalpelAtRest) < 0.5f; ++move) {
      player.move(mix(slide.from, slide.to, static_cast<float>(move) / 100));
    }
    ASSERT_THAT(finishedSteps(area.view), ElementsAre(1)) << "at the first cut point";
    // In a lower area the line is gone at this moment; elsewhere it stays until the whole cut is
    // done.
    EXPECT_EQ(see(area.cutLine).has_value(), !area.isLower) << "at the first cut point";
    player.lift();
    playThroughStep(player, 2);
    EXPECT_FALSE(see(area.cutLine)) << "once the cut is done";

    playThroughStep(player, 5);
    // Marks that are in sight already are counted first, so that just the stitches of this area
    // are measured.
    const std::size_t marksBefore = seeAll(kStitchMark).size();
    makeMove(player);  // the needle on the wound
    for (int stitch = 1; stitch <= area.stitches; ++stitch) {
      makeMove(player);
      player.wait(0.7);
      EXPECT_EQ(seeAll(kStitchMark).size(), marksBefore + stitch) << "after stitch " << stitch;
    }
    EXPECT_THAT(finishedSteps(area.view), ElementsAre(1, 2, 3, 4, 5, 6));
    playUntilSeen(player, kPlaster);
    // An upper wound with 9 stitches still shows 9 marks more than before, while a lower one with
    // 5 is back at the number it began with.
    EXPECT_EQ(seeAll(kStitchMark).size(), area.isLower ? marksBefore : marksBefore + area.stitches)
        << "under the first bandage";
    if (area.view != GetParam().areas.back().view) playThroughStep(player, 7);
  }
}

class RightHand : public SceneTest<SceneId::FatGirlSurgeryViewPart3> {};

TEST_F(RightHand, SpeaksItsPromptsInOrder) {
  playUntilSeen(player, kPlaster);
  // The finger is not lifted: the second bandage is applied, and heard, as soon as it reaches its
  // place.
  bringToArrow(player, kPlaster, {70, 90});
  std::vector<std::string> heard = linesAndTaps(player);
  // The stitches are left out here; another test counts them for each area.
  std::erase(heard, "stitch.mp3");
  EXPECT_THAT(
      heard, ElementsAre("tap on the body part.mp3", "It's time for injection.mp3", "be careful with the injection.mp3",
                         "injection.mp3", "injection.mp3", "injection.mp3", "make a cut with the scalpel.mp3",
                         "use the machine and remove unwanted fat.mp3", "suction machine.mp3", "suction machine.mp3",
                         "suction machine.mp3", "clean the blood with the cotton.mp3",
                         "Apply antiseptic lotion on the wounds.mp3", "now it's time for the stitches.mp3",
                         "be careful while taking stitches.mp3", "apply the bandage.mp3", "bandage apply.mp3",
                         "apply another bandage.mp3", "bandage apply.mp3"));
}

TEST_F(RightHand, EachToolReturnsUnderItsArrowWhenLetGoEarly) {
  for (const std::string_view tool : {kSyringe, kScalpel, kSuctionTool, kCotton, kLotion, kNeedle, kGauze, kPlaster}) {
    SCOPED_TRACE(tool);
    playUntilSeen(player, tool);
    // The tool has come to rest by now, so this is the place to which it has to return. Each tool
    // is let go once here and then used properly by the next playUntilSeen, which leads on to the
    // tool after it.
    const Vec2 slot = see(tool).value().centre();
    pick(tool);
    moveTo({300, 200});
    EXPECT_FALSE(isTopBarShown());
    // The circle is shown for the two tools that work by rubbing, and just while one of them is in
    // hand.
    EXPECT_EQ(see("ph5_hint_circle.png").has_value(), tool == kCotton || tool == kLotion);
    player.lift();
    player.wait(kRest);
    EXPECT_LT(distance(see(tool).value().centre(), slot), 0.5f);
    EXPECT_TRUE(see(tool).value().box.contains(watchHints(player).arrow.value()));
    EXPECT_TRUE(isTopBarShown());
    EXPECT_FALSE(see("ph5_hint_circle.png"));
  }
}

TEST_F(RightHand, AToolCaughtAsItSlidesInStaysWhereItIsPut) {
  player.tap(inWindow({600, 760}));
  // A centre to the right of 0 means that the syringe has entered the window but may still be
  // sliding to its slot.
  ASSERT_TRUE(player.waitUntil([] { return see(kSyringe) && see(kSyringe)->centre().x > 0; }));
  pick(kSyringe);
  moveTo({590, 570});
  // A second is enough for the slide into the panel to end, so a slide that went on in spite of
  // the pick would have drawn the syringe away by now.
  player.wait(1);
  EXPECT_LT(distance(see(kSyringe).value().centre(), inWindow({480, 660})), 0.5f);
}

TEST_F(RightHand, TheMachineTakesAPressOnlyWhileItRests) {
  playUntilSeen(player, kSuctionTool);
  bringToArrow(player, kSuctionTool, {180, 55});
  player.lift();
  const double start = player.time();
  // The button is tapped again and again, also while the machine is working, until it goes out of
  // sight. Only three of the taps may start the machine; the limit of 100 keeps the loop finite.
  for (int tap = 0; tap < 100 && see(kMachineButton); ++tap) {
    player.tapOn(kMachineButton);
    player.wait(kRest);
  }
  EXPECT_EQ(player.timesHeard("suction machine.mp3"), 3);
  // Three runs of nearly three seconds and the first second and a half make 10.35 seconds at the
  // least. Taps that cut a run short would end sooner.
  EXPECT_GT(player.time() - start, 1.5 + 3 * 2.95);
  EXPECT_THAT(finishedSteps(kRightHandView), ElementsAre(1, 2, 3));
}

TEST_F(RightHand, FiftyRubsOnTheWoundCountAcrossReleasesAndUnderThePrompt) {
  for (const auto& [tool, step] : {std::pair{kCotton, 4}, std::pair{kLotion, 5}}) {
    playUntilSeen(player, tool);
    const double start = player.time();
    pick(tool);
    // Each round goes onto the wound and off it again, which makes one rub. After 49 the step is
    // still open; the single move onto the wound after the next pick is the fiftieth and ends it,
    // so the release in between has not set the count back.
    for (int rub = 0; rub < 49; ++rub) {
      moveTo({600, 700});
      moveTo({300, 300});
    }
    player.lift();
    player.wait(kRest);
    EXPECT_EQ(finishedSteps(kRightHandView).back(), step - 1);
    EXPECT_EQ(player.timesHeard("cotton rub.mp3", start), 0);
    pick(tool);
    moveTo({600, 700});
    EXPECT_EQ(finishedSteps(kRightHandView).back(), step);
    player.lift();
  }
}

/// Plays by the hints until a view runs and one of its tools has come into the panel.
void playUntilOffered(Player& player, View view, std::string_view tool) {
  // No move is made if the view runs already, as at the start of the first scene. The tool must
  // not have been used up before the call, since the hints lead only forwards.
  for (int move = 0; move < 200 && gameState.Runnnig_View != view; ++move) makeMove(player);
  playUntilSeen(player, tool);
}

/// Where a place of a scene's layer is in the window.
Vec2 shownAt(Vec2 place, bool mirrored) {
  // Mirroring turns a place about the middle of the window: 100 points to the right of the centre
  // becomes 100 to the left, at the same height. It is done before the place is converted to the
  // window.
  return inWindow(mirrored ? Vec2{2 * kCentre.x - place.x, place.y} : place);
}

// One tool to be brought to one target. tipFromFinger leads from the finger to the working end of
// the tool, so taking it away from a wanted tip gives the place for the finger.
struct ProbeCase {
  std::string_view name;
  SceneId scene;
  View view;
  std::string_view tool;
  Rect target;
  Vec2 tipFromFinger;
  float reach;  ///< of the tip beyond its point: half the side of the square that stands in for it
};

void PrintTo(const ProbeCase& probeCase, std::ostream* out) {
  *out << probeCase.name;
}

class TipOnTarget : public testing::TestWithParam<ProbeCase> {};

// The syringe's end is 7 points to the right of the finger and 190 above it; the needle's is 140
// to the left at the same height.
constexpr Vec2 kSyringeTip{7, 190};
constexpr Vec2 kNeedleTip{-140, 0};
constexpr float kTip = 5;
/// Where the needle's arrow points beside its target, the tip reaches further.
constexpr float kWideTip = 40;

INSTANTIATE_TEST_SUITE_P(, TipOnTarget,
                         testing::Values(ProbeCase{"Overview",
                                                   SceneId::FatGirlSurgeryView,
                                                   kStoryView,
                                                   kSyringe,
                                                   {278.17f, 480.05f, 50, 50},
                                                   kSyringeTip,
                                                   kTip},
                                         ProbeCase{"UpperStomachSyringe",
                                                   SceneId::FatGirlSurgeryView,
                                                   kUpperLeftStomachView,
                                                   kSyringe,
                                                   {608.63f, 665.75f, 50, 50},
                                                   kSyringeTip,
                                                   kTip},
                                         ProbeCase{"LowerStomachSyringe",
                                                   SceneId::FatGirlSurgeryView,
                                                   kLowerLeftStomachView,
                                                   kSyringe,
                                                   {570.69f, 554.93f, 50, 50},
                                                   kSyringeTip,
                                                   kTip},
                                         ProbeCase{"HandSyringe",
                                                   SceneId::FatGirlSurgeryViewPart3,
                                                   kRightHandView,
                                                   kSyringe,
                                                   {578.68f, 736.63f, 50, 50},
                                                   kSyringeTip,
                                                   kTip},
                                         ProbeCase{"LegSyringe",
                                                   SceneId::FatGirlSurgeryViewPart5,
                                                   kRightLegView,
                                                   kSyringe,
                                                   {628.6f, 413.16f, 50, 50},
                                                   kSyringeTip,
                                                   kTip},
                                         ProbeCase{"HandNeedle",
                                                   SceneId::FatGirlSurgeryViewPart3,
                                                   kRightHandView,
                                                   kNeedle,
                                                   {570.69f, 638.79f, 50, 50},
                                                   kNeedleTip,
                                                   kTip},
                                         ProbeCase{"LowerStomachNeedle",
                                                   SceneId::FatGirlSurgeryView,
                                                   kLowerLeftStomachView,
                                                   kNeedle,
                                                   {553.72f, 530.97f, 50, 50},
                                                   kNeedleTip,
                                                   kTip},
                                         ProbeCase{"UpperStomachNeedle",
                                                   SceneId::FatGirlSurgeryView,
                                                   kUpperLeftStomachView,
                                                   kNeedle,
                                                   {614.62f, 597.86f, 50, 50},
                                                   kNeedleTip,
                                                   kWideTip},
                                         ProbeCase{"LegNeedle",
                                                   SceneId::FatGirlSurgeryViewPart5,
                                                   kRightLegView,
                                                   kNeedle,
                                                   {635.59f, 358.25f, 50, 50},
                                                   {-110, 0},
                                                   kTip}),
                         testing::PrintToStringParamName());

TEST_P(TipOnTarget, PlacesTheToolWhenTheTipReachesTheTargetAndNotWhenItStopsShort) {
  const ProbeCase& probe = GetParam();
  const std::string_view warning =
      probe.tool == kSyringe ? "be careful with the injection.mp3" : "be careful while taking stitches.mp3";
  // The tip stops to the left of the target, once within its reach and once beyond. With a target
  // at 278.17 and a reach of 5, a tip 3 short extends to 280.17 and touches it, while a tip 7
  // short extends to 276.17 and does not.
  for (const auto& [shortOfTarget, places] : {std::pair{probe.reach - 2, true}, std::pair{probe.reach + 2, false}}) {
    SCOPED_TRACE(shortOfTarget);
    // Each try gets a new game, because a tool that has been placed cannot be tried again.
    Player player{probe.scene};
    playUntilOffered(player, probe.view, probe.tool);
    const double start = player.time();
    const Vec2 tip{probe.target.x - shortOfTarget, probe.target.centre().y};
    player.down(see(probe.tool).value().centre());
    player.move({384, 100});
    // The finger arrives in one jump from a place aside, so that the tool does not touch the
    // target on the way.
    player.move(inWindow(tip - probe.tipFromFinger));
    // The warning is heard when the tool takes hold, so its count tells whether the tool was
    // placed.
    EXPECT_EQ(player.timesHeard(warning, start), places ? 1 : 0);
  }
}

// The arrow's place is given as if the scene were not mirrored, which lets a scene and its
// mirrored counterpart share one value.
struct ArrowCase {
  SceneId scene;
  View view;
  Vec2 arrow;  ///< where it rests, pointing to the right
  bool mirrored;
};

void PrintTo(const ArrowCase& arrowCase, std::ostream* out) {
  *out << nameOf(arrowCase.scene);
}

class ScalpelArrow : public testing::TestWithParam<ArrowCase> {};

constexpr Vec2 kHandScalpelArrow{500, 696.7f};
constexpr Vec2 kLegScalpelArrow{569.69f, 491.04f};
/// Not where the upper stomach's arrow first stood, further left, from where the blade could not reach the target.
constexpr Vec2 kUpperStomachScalpelArrow{580, 740};

INSTANTIATE_TEST_SUITE_P(
    , ScalpelArrow,
    testing::Values(ArrowCase{SceneId::FatGirlSurgeryViewPart3, kRightHandView, kHandScalpelArrow, false},
                    ArrowCase{SceneId::FatGirlSurgeryViewPart4, kLeftHandView, kHandScalpelArrow, true},
                    ArrowCase{SceneId::FatGirlSurgeryViewPart5, kRightLegView, kLegScalpelArrow, false},
                    ArrowCase{SceneId::FatGirlSurgeryViewPart6, kLeftLegView, kLegScalpelArrow, true},
                    ArrowCase{SceneId::FatGirlSurgeryView, kUpperLeftStomachView, kUpperStomachScalpelArrow, false},
                    ArrowCase{SceneId::FatGirlSurgeryViewPart2, kUpperRightStomachView, kUpperStomachScalpelArrow,
                              true}),
    testing::PrintToStringParamName());

TEST_P(ScalpelArrow, ShowsWhereToTakeTheScalpelAndAFingerHeldAtItsTipLaysItThere) {
  Player player{GetParam().scene};
  playUntilOffered(player, GetParam().view, kScalpel);
  const Vec2 slot = see(kScalpel).value().centre();
  player.down(slot);
  const Vec2 tip = watchHints(player).arrow.value();
  // The arrow's tip lies 43 points ahead of its middle, and bobs 15 further.
  constexpr Vec2 kTipAtFurthest{43 + 15, 0};
  // The expected tip is 58 points ahead of the arrow's middle, so an arrow at 500 ends at 558. The
  // offset is added before mirroring, which turns its direction as well.
  EXPECT_THAT(tip, IsAt(shownAt(GetParam().arrow + kTipAtFurthest, GetParam().mirrored), 1));
  player.move({384, 100});
  // Here the finger itself goes to the arrow's tip, without regard to where the blade is on the
  // picture.
  player.move(tip);
  player.lift();
  player.wait(kRest);
  // A scalpel that had not been placed would be back in its slot after the lift.
  EXPECT_GT(distance(see(kScalpel).value().centre(), slot), 100) << "it stays on the body";
  EXPECT_TRUE(watchHints(player).slide) << "and the cut is shown";
}

struct ChecklistCase {
  SceneId scene;
  std::string_view board;
  bool hintsOver;
};

void PrintTo(const ChecklistCase& checklistCase, std::ostream* out) {
  *out << nameOf(checklistCase.scene);
}

class OpenChecklist : public testing::TestWithParam<ChecklistCase> {};

INSTANTIATE_TEST_SUITE_P(
    , OpenChecklist,
    testing::Values(ChecklistCase{SceneId::FatGirlSurgeryViewPart3, "Injury_Big_Borad_10.png", true},
                    ChecklistCase{SceneId::FatGirlSurgeryViewPart6, "Injury_Big_Borad_13.png", true},
                    ChecklistCase{SceneId::FatGirlSurgeryViewPart2, "Injury_Big_Borad_8.png", true},
                    ChecklistCase{SceneId::FatGirlSurgeryView, "Injury_Big_Borad_5.png", false}),
    testing::PrintToStringParamName());

TEST_P(OpenChecklist, ShowsTheFirstHintAboveItOrBelowItAndStillClosesByItsButton) {
  Player player{GetParam().scene};
  player.wait(1.5);
  player.tapOn(kSmallBoard);
  player.wait(2);
  // One list is kept for both searches, since iterators can be compared only within the same
  // vector. The position in it stands for what is drawn over what: a later picture lies above an
  // earlier one.
  const std::vector<Seen> shown = seeAll();
  const auto board = std::ranges::find(shown, GetParam().board, &Seen::name);
  const auto hint = std::ranges::find_if(
      shown, [](const Seen& seen) { return seen.name == kHandPicture || seen.name == kArrowPicture; });
  // Both have to be found before the hint is used, as the end of the list must not be read.
  ASSERT_NE(board, shown.end());
  ASSERT_NE(hint, shown.end());
  EXPECT_EQ(hint > board, GetParam().hintsOver);
  const Seen close = see("Injury_Borad_Close.png").value();
  EXPECT_FALSE(hint->box.meets(close.box)) << "the close button stays clear";
  player.tap(close.centre());
  player.wait(1);
  EXPECT_FALSE(see(GetParam().board));
}

class RightStomach : public SceneTest<SceneId::FatGirlSurgeryViewPart2> {
 protected:
  // Opens the checklist, looks at it and closes it again with the back key. The last wait lets the
  // touch come out of its rest, so that the caller can go on playing at once.
  void expectChecklist(std::string_view picture, std::size_t ticks) {
    player.tapOn(kSmallBoard);
    player.wait(3);
    // The x axis would point to the left if the board were mirrored along with its scene.
    EXPECT_GT(see(picture).value().toWindow.xAxis.x, 0) << "the right way round";
    EXPECT_EQ(seeAll("Injury_Borad_Tick.png").size(), ticks);
    player.key(kKeyBack);
    player.wait(kRest);
  }
};

TEST_F(RightStomach, KeepsTheUpperChecklistUntilTheLowerAreaIsTapped) {
  EXPECT_GT(see(kSmallBoard).value().centre().x, 700);
  playThroughStep(player, 7);
  expectChecklist("Injury_Big_Borad_8.png", 7);
  // The syringe comes once the lower area has been tapped, and with it the second checklist, which
  // has no ticks yet.
  playUntilSeen(player, kSyringe);
  EXPECT_EQ(seeAll(kSmallBoard).size(), 1u);
  expectChecklist("Injury_Big_Borad_9.png", 0);
}

class LowerWound : public WidgetTest {
 protected:
  Wound* wound = stage->addChild(std::make_unique<Wound>(kLowerStomach.wound));
};

TEST_F(LowerWound, TakesNoStitchPastItsLast) {
  const std::size_t stitches = kLowerStomach.wound.stitchPoints.size();
  // Two calls more than there are places for stitches: the surplus ones must leave no mark and
  // still leave the wound closed.
  for (std::size_t stitch = 0; stitch < stitches + 2; ++stitch) wound->stitch();
  player.waitFrame();
  EXPECT_TRUE(wound->isClosed());
  EXPECT_EQ(seeAll(kStitchMark).size(), stitches);
}

class Overview : public SceneTest<SceneId::FatGirlSurgeryView> {};

TEST_F(Overview, PreparesAndMarksThePatientAndThenClosesIn) {
  EXPECT_TRUE(see("ph5_main_char1_LipsNervous.png"));
  playUntilSeen(player, "ph5_main_char1_LipsOo.png");
  playThroughStep(player, 4);
  EXPECT_TRUE(see("ph5_main_char1_LipsNormal.png"));
  EXPECT_THAT(finishedSteps(kStoryView), ElementsAre(1, 2, 3, 4));

  // This tap comes before the first mark is made, so it must bring up neither that mark nor a
  // later one.
  player.tap(inWindow({470, 500}));
  EXPECT_FALSE(see("ph5_surgery_hint1.png") || see("ph5_surgery_hint3.png")) << "out of turn";
  constexpr Vec2 kSlightlyLow{0, -8};
  for (int mark = 1; mark <= 8; ++mark) {
    // The arrow is read again for each mark, because it moves on after each. Tapping 8 points
    // below its tip shows that the finger need not hit it exactly.
    player.tap(watchHints(player).arrow.value() + kSlightlyLow);
    ASSERT_TRUE(see(numbered("ph5_surgery_hint%d.png", mark))) << mark;
  }
  EXPECT_FALSE(see("ph5_left_side_char.png"));
  // The close-up is not there right after the eighth mark but follows within a quarter of a
  // second.
  player.wait(0.25);
  EXPECT_TRUE(see("ph5_left_side_char.png"));
  EXPECT_FALSE(see("ph5_main_char1.png"));
  EXPECT_THAT(
      linesAndTaps(player),
      ElementsAre("let's do the surgery.mp3", "take a cotton swab.mp3", "apply some antiseptic liquid on it.mp3",
                  "cotton ball dip in antiseptic.mp3", "Now apply the antiseptic on the stomach.mp3",
                  "It's time for injection.mp3", "be careful with the injection.mp3", "injection.mp3", "injection.mp3",
                  "injection.mp3", "now mark the area for the surgery.mp3", "tap on the body part.mp3"));
}

TEST_F(Overview, NothingCanBePickedUpWhileTheBottlePours) {
  playUntilSeen(player, "ph5_tool_use2.png");
  pick("ph5_tool_use2.png");
  moveTo({700, 700});
  player.lift();
  // The checks are spread over the pouring. After this wait and the two tries, about 1.8 seconds
  // in, the loop still sounds and step 2 is open; 0.35 seconds later the loop has ended and the
  // step is done.
  player.wait(1.1);
  for (const Vec2 place : {Vec2{701, 755}, Vec2{703, 660}}) {
    player.down(inWindow(place));
    moveTo({300, 300});
    EXPECT_TRUE(isTopBarShown());
    player.lift();
    player.wait(kRest);
  }
  EXPECT_EQ(player.audioDevice().loops.size(), 1u);
  EXPECT_THAT(finishedSteps(kStoryView), ElementsAre(1));
  player.wait(0.35);
  EXPECT_THAT(player.audioDevice().loops, IsEmpty());
  EXPECT_THAT(finishedSteps(kStoryView), ElementsAre(1, 2));
}

}  // namespace
}  // namespace dornquill
