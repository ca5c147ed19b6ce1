/*
 * Lists places where play is broken off, each with a function that plays up to it and the hint and
 * picture expected there. Those functions play whole steps or single moves, then may lift the
 * finger partway along a slide, tap a tool or stop between stitches. A step that does not finish,
 * or a missing hint or picture that is needed, surfaces as an exception. The order of calls
 * matters, since each move starts from the state that the last one left in the game.
 */
#include "tools/walkthrough/Waits.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "aftercare/AftercareScene.h"
#include "tools/walkthrough/Hints.h"
#include "tools/walkthrough/Walkthrough.h"

namespace dornquill {
namespace {

void playThroughStep(Player& player, int step) {
  if (!finishStep(player, step)) throw std::runtime_error("step " + std::to_string(step) + " did not finish");
}

/// Takes the finger, or puts it down, at the start of the slide that shows, and lifts it half-way along.
void stopHalfWay(Player& player) {
  // Here value() throws if no slide showed, so the run stops instead of lifting at some other
  // place.
  const Slide slide = watchHints(player).slide.value();
  // After takeWhatTheHandShows the finger is already down and must stay so; otherwise it goes down
  // at the slide's start.
  if (!player.finger()) player.down(slide.from);
  player.dragTo(slide.from);
  player.dragTo(mix(slide.from, slide.to, 0.5f));
  player.lift();
}

// Leaves the finger down, so that stopHalfWay can go on with the same touch.
void takeWhatTheHandShows(Player& player) {
  player.down(watchHints(player).pointedAt.value());
}

// Waits before each of at most 30 moves and returns without an error if the picture has not come,
// so the caller has to check for it.
void playUntilShown(Player& player, std::string_view picture) {
  const auto isShown = [picture] { return see(picture).has_value(); };
  for (int move = 0; move < 30 && !player.waitUntil(isShown, 3); ++move) makeMove(player);
}

constexpr std::string_view kScalpel = "ph5_tool_use5.png";
constexpr std::string_view kNeedle = "ph5_tool_use9.png";
/// Longer than the rest that the touch takes after a lift, and than a stitch's swing.
constexpr double kTouchRest = 0.35;
constexpr double kStitchSwing = 0.7;

/// The dots of the cut line drawn on a hand, as pixels of its picture from the top left.
const std::vector<Vec2> kHandCutLineDots{{46, 5},   {42, 12},  {37, 22},  {34, 28},  {29, 38}, {26, 46},
                                         {23, 54},  {21, 62},  {19, 72},  {18, 80},  {16, 92}, {15, 106},
                                         {15, 116}, {15, 128}, {17, 144}, {18, 152}, {19, 164}};

/// Plays the upper stomach through, and the lower one up to its scalpel in place.
void placeLowerScalpel(Player& player) {
  playThroughStep(player, 7);
  makeMove(player);  // the tap on the lower area
  playThroughStep(player, 1);
  makeMove(player);
}

const std::vector<Wait> kWaits{
    {"CreamLiftedOnItsLine", SceneId::phase1Eye_view2,
     [](Player& player) {
       playThroughStep(player, 6);
       takeWhatTheHandShows(player);
       stopHalfWay(player);
     },
     Shows::SlideFromIt, "tube_use_eyelash.png", SceneId::phase1Eye_view2},
    {"BudAfterTheFirstSmudge", SceneId::Phase2_Face,
     [](Player& player) {
       playThroughStep(player, 4);
       player.wait(2);
       makeMove(player);
     },
     Shows::PulsesAlone, "p2_buds_icon.png", SceneId::Phase2_Face},
    {"BudAfterTheSecondSmudge", SceneId::Phase2_Face,
     [](Player& player) {
       playThroughStep(player, 4);
       player.wait(2);
       makeMove(player);
       makeMove(player);
     },
     Shows::PulsesAlone, "p2_buds_icon.png", SceneId::Phase2_Face},
    {"LipCutPausedHalfWay", SceneId::Ps_lips_File,
     [](Player& player) {
       playThroughStep(player, 6);
       makeMove(player);  // the knife on the line
       stopHalfWay(player);
     },
     Shows::SlideFromIt, "lipsZoomKnifeUse.png", SceneId::PS_File_2},
    {"RollAtTheStart", SceneId::FaceSurgeryView, [](Player&) {}, Shows::ArrowAtIt, "ph6_bandage_move.png",
     SceneId::BeforeAfterGirlView},
    {"CottonLiftedHalfWayAlongItsCut", SceneId::FaceSurgeryView,
     [](Player& player) {
       playUntilShown(player, kDryCottonPicture);
       player.wait(1);
       player.down(see(kDryCottonPicture).value().centre());
       player.dragTo(watchHints(player).arrow.value());
       player.wait(1.1);  // it settles on the cut
       // Reading the finger's place afresh makes the pushes add up: six of 2 take it 12 further
       // along y before the lift.
       for (int move = 0; move < 6; ++move) player.dragTo(player.finger().value() + Vec2{0, 2});
       player.lift();
     },
     Shows::ArrowAtIt, kDryCottonPicture, SceneId::BeforeAfterGirlView},
    {"HandCutLineTracedDotByDot", SceneId::FatGirlSurgeryViewPart3,
     [](Player& player) {
       playThroughStep(player, 1);
       makeMove(player);
       player.wait(kTouchRest);
       // The line is looked up once, before the finger goes down, so all the dots are worked out
       // from the same sighting.
       const Seen line = see("ph5_left_stomach_line.png").value();
       player.down(line.pixel(kHandCutLineDots.front()));
       for (const Vec2 dot : kHandCutLineDots) player.dragTo(line.pixel(dot));
       player.lift();
     },
     Shows::SlideFromIt, kScalpel, SceneId::FatGirlSurgeryViewPart4},
    {"LowerStomachScalpelTapped", SceneId::FatGirlSurgeryViewPart2,
     [](Player& player) {
       placeLowerScalpel(player);
       player.wait(kTouchRest);
       player.tapOn(kScalpel);
     },
     Shows::SlideFromIt, kScalpel, SceneId::FatGirlSurgeryViewPart3},
    {"LowerStomachCutLiftedHalfWay", SceneId::FatGirlSurgeryViewPart2,
     [](Player& player) {
       placeLowerScalpel(player);
       stopHalfWay(player);
     },
     Shows::SlideFromIt, kScalpel, SceneId::FatGirlSurgeryViewPart3},
    {"NeedleAfterTheFirstStitch", SceneId::FatGirlSurgeryViewPart5,
     [](Player& player) {
       playThroughStep(player, 5);
       makeMove(player);  // the needle on the wound
       makeMove(player);
       player.wait(kStitchSwing);
     },
     Shows::TapsOnIt, kNeedle, SceneId::FatGirlSurgeryViewPart6},
    {"NeedleBeforeTheLastLowerStitch", SceneId::FatGirlSurgeryViewPart2,
     [](Player& player) {
       placeLowerScalpel(player);
       playThroughStep(player, 5);
       makeMove(player);
       // Counts from 1 to 4, so four stitches are made and the next one is left undone.
       for (int stitch = 1; stitch < 5; ++stitch) {
         makeMove(player);
         player.wait(kStitchSwing);
       }
     },
     Shows::TapsOnIt, kNeedle, SceneId::FatGirlSurgeryViewPart3},
};

}  // namespace

// Clamps the point to the box and measures to the result: with x from 10 to 50 and y from 10 to
// 30, the point (62, 20) clamps to (50, 20) and gives 12. The box's sides must not be negative, as
// std::clamp needs ordered bounds.
float distanceToBox(Vec2 point, const Rect& box) {
  return distance(point, {std::clamp(point.x, box.x, box.right()), std::clamp(point.y, box.y, box.top())});
}

const std::vector<Wait>& waits() {
  return kWaits;
}

}  // namespace dornquill
