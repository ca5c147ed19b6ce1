/*
 * Checks the shared widgets on an otherwise empty scene: the checklist board, the particle bursts,
 * the scripted sounds and the helpers for sprites and figures. The fixtures put a touch-counting
 * backdrop in place and start a clock, and the tests compare the times of recorded sounds with
 * that clock. Checklist adds a board for one view, whose finished steps are written to the global
 * game state first. One test plays the real game instead and opens the board between moves.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "common/Helpers.h"
#include "engine_additions/SkeletonDataCache.h"
#include "tests/game/Play.h"
#include "tools/harness/Player.h"
#include "tools/walkthrough/Walkthrough.h"
#include "widgets/Injury_Board.h"
#include "widgets/ParticleSetup.h"
#include "widgets/SoundAction.h"
#include "widgets/TagChange.h"

namespace dornquill {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;

constexpr std::string_view kSmallBoard = "Injury_Small_Borad.png";
constexpr std::string_view kClose = "Injury_Borad_Close.png";
constexpr std::string_view kTick = "Injury_Borad_Tick.png";
constexpr std::string_view kTickSound = "TIC SOUND.mp3";
constexpr std::string_view kPhaseSound = "Finish Particle.mp3";
// Two frames at 60 a second last 0.033 s, so this allows an event to be two frames early or late.
constexpr double kTwoFrames = 0.035;

/// A squeezed layer, like a scene's, that only counts the touches that reach it.
struct Backdrop final : Layer {
  Backdrop() {
    setScaleY(kSceneSqueeze);
    setTouchEnabled(true);
  }
  // The result is true for each touch, so the backdrop claims whatever reaches it.
  bool onTouchesBegan(Vec2 /*point*/) override { return ++touches > 0; }

  int touches = 0;
};

/// The running game with the real content, on an empty scene.
class Widgets : public testing::Test {
 protected:
  Widgets() {
    std::unique_ptr<Scene> scene = Scene::create();
    // The scene owns the backdrop and the director then owns the scene; the fixture only keeps a
    // pointer for adding widgets and reading the count.
    backdrop = scene->addChild(std::make_unique<Backdrop>());
    director().replaceScene(std::move(scene));
    // One frame is run before the clock starts, so time 0 lies after the change of scene has been
    // asked for and a frame has passed.
    player.waitFrame();
    startClock();
  }

  void startClock() { start = player.time(); }
  /// When a sound started or was stopped, in seconds on the clock.
  std::vector<double> timesOf(std::string_view sound, std::string_view kind = "sound") const {
    std::vector<double> times;
    for (const GameEvent& event : player.events()) {
      // Events before the clock's start are left out, so a test can restart the clock and look at
      // the second half of its run alone.
      if (event.time >= start && event.kind == kind && event.subject == sound) times.push_back(event.time - start);
    }
    return times;
  }
  // Pointwise also requires equal lengths, so a missing or an extra sound fails as well as a late
  // one.
  static auto about(const std::vector<double>& times) { return Pointwise(DoubleNear(kTwoFrames), times); }

  /// Whether there are particles, and they are centred on a place in the scene.
  static bool burstsAt(Vec2 place) {
    Vec2 sum;
    float count = 0;
    for (const Seen& seen : seeAll()) {
      if (!seen.name.starts_with("particle-")) continue;
      sum = sum + seen.centre();
      ++count;
    }
    // The count is tested first, which keeps the division away from zero. The mean of all
    // particles has to lie within 50 pixels of the place.
    return count > 0 && distance(sum * (1 / count), inWindow(place)) < 50;
  }

  Player player{GameOptions{}};
  Backdrop* backdrop = nullptr;
  double start = 0;
};

class Checklist : public Widgets {
 protected:
  void hangUp(View view, const std::vector<int>& finishedSteps) {
    // The view and its steps are set before the board is created, so the board finds them whenever
    // it reads them. Steps are numbered from 1 and used directly as the index; at() throws if one
    // is out of range.
    gameState.Runnnig_View = view;
    for (const int step : finishedSteps) gameState.progress.of(view).at(step) = true;
    board = backdrop->addChild(Injury_Board::create());
  }

  void open() {
    player.tapOn(kSmallBoard);
    // The clock starts again once the tap is over, and the tick times count from here.
    startClock();
  }

  Injury_Board* board = nullptr;
};

/// The centres of the boxes drawn on a view's big board, in pixels from its top left.
std::vector<Vec2> boxesOf(View view) {
  // clang-format off
  switch (view) {
    // The list is in the order of the steps, with step 1 at index 0. Step 5 of the eye view is
    // therefore the box at {469, 180}, the top of the right column.
    case kEyeView:
    case kLipsView:
      return {{259, 175}, {259, 325}, {259, 475}, {259, 622}, {469, 180}, {469, 295}, {469, 415}, {469, 522}, {469, 635}};
    case kFaceView: return {{419, 185}, {419, 295}, {419, 415}, {419, 532}, {419, 645}};
    case kNoseView:
      return {{269, 165}, {269, 251}, {269, 350}, {269, 447}, {269, 545}, {269, 637},
              {469, 170}, {469, 248}, {469, 328}, {469, 409}, {469, 488}, {469, 578}, {469, 664}};
    case kStoryView: return {{237, 264}, {447, 263}, {234, 577}, {448, 578}};
    // Differs from the default only in the last box, at {470, 615} instead of {473, 665}.
    case kUpperLeftStomachView:
      return {{257, 174}, {257, 388}, {257, 590}, {473, 174}, {473, 308}, {473, 453}, {470, 615}};
    case kBandageView: return {{257, 174}, {257, 388}, {257, 590}};
    default: return {{257, 174}, {257, 388}, {257, 590}, {473, 174}, {473, 308}, {473, 453}, {473, 665}};
  }
  // clang-format on
}

/// Expects just these steps of a view to be ticked on its open board, each in its box, and each tick to be heard in its
/// turn after the board opened at `opened`.
void expectTicks(const Player& player, View view, const std::vector<int>& steps, double opened) {
  const Seen bigBoard = see(numbered("Injury_Big_Borad_%d.png", view)).value();
  const std::vector<Vec2> boxes = boxesOf(view);
  const std::vector<Seen> ticks = seeAll(kTick);
  // The loop below reads one tick for each step, so a wrong number has to end the function here.
  ASSERT_EQ(ticks.size(), steps.size());
  std::vector<double> times;
  for (std::size_t index = 0; const int step : steps) {
    // Boxes count from 0 and steps from 1. The ticks have to be listed in the order of the steps.
    EXPECT_LT(distance(ticks[index++].centre(), bigBoard.pixel(boxes.at(step - 1))), 0.5f) << "step " << step;
    // The delay depends on the number of the step, not on how many are ticked: step 1 comes at 0.6
    // s and step 5 at 1.4 s, even if 3 and 4 are unfinished.
    times.push_back(opened + 0.2 * step + 0.4);
  }
  std::vector<double> heard;
  for (const GameEvent& event : player.events()) {
    if (event.time >= opened && event.kind == "sound" && event.subject == kTickSound) heard.push_back(event.time);
  }
  EXPECT_THAT(heard, Pointwise(DoubleNear(kTwoFrames), times));
}

class ChecklistOfView : public Checklist, public testing::WithParamInterface<int> {
 protected:
  /// Opens the board and expects just these steps to be ticked, each in its box and in its turn.
  void expectTicksFor(const std::vector<int>& steps) {
    open();
    // The latest tick, that of step 13, is due at 3.0 s.
    player.wait(4);
    expectTicks(player, view, steps, start);
    player.tapOn(kClose);
  }

  const View view = static_cast<View>(GetParam());
  // Built from view, so it has to stay declared after it.
  const std::vector<Vec2> boxes = boxesOf(view);
};

TEST_P(ChecklistOfView, TicksTheFinishedStepsOfItsOwnView) {
  // The other views are filled with finished steps and the tested one is emptied, so a board that
  // read the wrong view would show too many ticks.
  for (int other = kEyeView; other <= kBandageView; ++other) gameState.progress.of(View(other)).fill(other != view);
  hangUp(view, {1, 3});
  expectTicksFor({1, 3});

  // The same board is opened a second time, so it has to read the progress anew instead of
  // repeating the first two ticks.
  gameState.progress.of(view).fill(true);
  std::vector<int> everyStep(boxes.size());
  std::iota(everyStep.begin(), everyStep.end(), 1);
  expectTicksFor(everyStep);
  EXPECT_THAT(player.subjects("missing"), IsEmpty());
}

// The end of the range is exclusive, hence the added 1.
INSTANTIATE_TEST_SUITE_P(Every, ChecklistOfView, testing::Range<int>(kEyeView, kBandageView + 1));

TEST(ChecklistInPlay, TicksInEveryViewThatShowsItJustWhatThePlayerHasFinished) {
  Player player(GameOptions{});
  std::vector<int> viewsChecked;
  bool checking = false;
  // Once two steps of a view are done, the player opens its checklist between two moves.
  player.onFrame = [&] {
    const View view = gameState.Runnnig_View;
    if (view == kNoView) return;
    // The steps are copied before the board is opened; they are what it is expected to tick.
    const std::vector<int> steps = finishedSteps(view);
    // Tapping and waiting below run frames that call this function again, and the flag stops those
    // nested calls. The other conditions leave out views already checked, a finger in mid-gesture,
    // and moments when the board is hidden or input is blocked.
    if (checking || steps.size() < 2 || std::ranges::count(viewsChecked, view) > 0 || player.finger() ||
        !see(kSmallBoard) || !player.takesInput()) {
      return;
    }
    checking = true;
    viewsChecked.push_back(view);
    SCOPED_TRACE(testing::Message() << "view " << view);
    player.tapOn(kSmallBoard);
    const double opened = player.time();
    // Long enough for step 13, whose tick is due after 3.0 s.
    player.wait(3.2);
    expectTicks(player, view, steps, opened);
    player.tapOn(kClose);
    checking = false;
  };
  ASSERT_TRUE(playGame(player));
  // The bandages come off with the board out of sight.
  std::ranges::sort(viewsChecked);
  EXPECT_THAT(viewsChecked, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13));
}

TEST_F(Checklist, KeepsTouchesFromTheSceneOnlyWhileItIsOpen) {
  hangUp(kEyeView, {});
  open();
  player.wait(0.25);
  for (const Vec2 point : {kCentre, Vec2{1, 1}, Vec2{767, 1023}}) player.tap(point);
  player.tapOn(kClose);
  // Neither the taps at the centre and in two corners nor those on the board's own buttons may get
  // through.
  EXPECT_EQ(backdrop->touches, 0);
  player.tap(kCentre);
  EXPECT_EQ(backdrop->touches, 1);
  // Only opening and closing make the tap sound; the taps beside the buttons are silent.
  EXPECT_THAT(player.subjects("sound"), ElementsAre("tap.mp3", "tap.mp3"));
}

TEST_F(Checklist, ClosingEndsTheWalkAndTheNextOneStartsAfresh) {
  hangUp(kEyeView, {1, 2, 5});
  open();
  // Closes between the first tick at 0.6 s and the second, due at 0.8 s. The wait that follows
  // runs past the third at 1.4 s, so a walk that went on would be heard.
  player.wait(0.65);
  player.tapOn(kClose);
  player.wait(2);
  EXPECT_THAT(timesOf(kTickSound), about({0.6}));

  open();
  player.wait(0.4);
  // The tick from the first opening must be gone before the new walk sets its own.
  EXPECT_FALSE(see(kTick));
  player.wait(5);
  EXPECT_THAT(timesOf(kTickSound), about({0.6, 0.8, 1.4}));
  EXPECT_TRUE(board->isPopupOpen());
  EXPECT_THAT(timesOf(kPhaseSound), IsEmpty());
}

TEST_F(Checklist, AtTheLevelsEndOpensCelebratesAndGoesAway) {
  hangUp(kNoseView, {1, 13});
  board->View_Completed();
  player.wait(3.5);
  // A board opened by the level's end shows no close button. It ticks its two steps, plays the
  // fanfare at 3.3 s, makes the tap sound by itself at 3.8 s and then disappears.
  EXPECT_FALSE(see(kClose));
  EXPECT_EQ(seeAll(kTick).size(), 2);
  player.wait(3);
  EXPECT_THAT(timesOf(kPhaseSound), about({3.3}));
  EXPECT_THAT(timesOf("tap.mp3"), about({3.8}));
  EXPECT_THAT(seeAll(), IsEmpty());
}

TEST_F(Checklist, TheLevelsEndLeavesAnOpenBoardToThePlayer) {
  hangUp(kFaceView, {1});
  open();
  board->View_Completed();
  player.wait(5);
  // The board was already open, so it keeps its close button and plays no fanfare.
  EXPECT_TRUE(see(kClose));
  EXPECT_THAT(timesOf(kPhaseSound), IsEmpty());
}

TEST_F(Checklist, AFinishedStepBurstsOnTheSmallBoardButTicksNothing) {
  hangUp(kEyeView, {});
  const Vec2 place = see(kSmallBoard).value().centre();
  board->Board_Tool_Complete_Action();
  player.wait(0.1);
  EXPECT_TRUE(burstsAt({50, 878}));
  player.wait(1);
  // The small board may move during the effect but has to return to its place, within a tenth of a
  // pixel.
  EXPECT_LT(distance(see(kSmallBoard).value().centre(), place), 0.1f);
  EXPECT_EQ(gameState.progress.Eye_Finish_Tool, FinishedTools{});
}

TEST_F(Widgets, ABurstComesWithItsSoundAfterTheWaitAndTheLastRequestWins) {
  ParticleSetup* particles = backdrop->addChild(ParticleSetup::create());
  player.wait(0.2);
  particles->ResetParticle(Burst::Phase, kCentre, 0.3f);
  player.wait(0.2);
  // Replaces the phase burst, which was due at 0.5 s. The new one is due at 0.4 + 0.3 = 0.7 s, so
  // nothing may be visible at 0.65 s.
  particles->ResetParticle(Burst::Tool, {200, 300}, 0.3f);
  player.wait(0.25);
  EXPECT_THAT(seeAll(), IsEmpty());
  player.wait(0.2);
  EXPECT_TRUE(burstsAt({200, 300}));

  particles->ResetParticle(Burst::Tool, {600, 800}, 0);
  player.wait(0.15);
  EXPECT_TRUE(burstsAt({600, 800}));
  player.wait(1);
  // A phase burst appears at the centre, although the request names {0, 0}.
  particles->ResetParticle(Burst::Phase, {0, 0}, 0.5f);
  player.wait(0.65);
  EXPECT_TRUE(burstsAt(kCentre));
  player.wait(2);
  EXPECT_THAT(seeAll(), IsEmpty());
  EXPECT_THAT(timesOf("PARTICLE 1.mp3"), about({0.7, 0.85}));
  // Only the last request is heard, at 2.0 + 0.5 s; the phase burst that was replaced at the
  // beginning stays silent.
  EXPECT_THAT(timesOf(kPhaseSound), about({2.5}));
}

TEST_F(Widgets, ScriptedSoundsLastExactlyTheirTimeAndATagTakesNone) {
  backdrop->run(sequence(SoundAction::create("1.mp3", 0.5f), TagChange::create(10),
                         SoundAction::create("2.mp3", 1.0f, Playback::Loop)));
  player.wait(0.45);
  EXPECT_EQ(backdrop->tag(), 0);
  player.wait(0.1);
  EXPECT_EQ(backdrop->tag(), 10);
  EXPECT_EQ(player.audioDevice().loops.size(), 1);
  player.wait(2);
  EXPECT_THAT(timesOf("1.mp3", "stop"), about({0.5}));
  // Compared without tolerance: the second sound starts at the very time the first one stops, so
  // the tag change between them costs no frame.
  EXPECT_EQ(timesOf("2.mp3"), timesOf("1.mp3", "stop"));
  EXPECT_THAT(timesOf("2.mp3", "stop"), about({1.5}));
}

TEST_F(Widgets, AScriptedSoundPlaysOnWhenItsNodesActionsAreCleared) {
  backdrop->run(SoundAction::create("1.mp3", 1.0f));
  player.wait(0.5);
  backdrop->stopActions();
  player.wait(1);
  EXPECT_EQ(player.timesHeard("1.mp3"), 1);
  // Clearing the actions neither stops the sound at once nor leaves its stop due at 1.0 s, which
  // has passed by now.
  EXPECT_THAT(player.subjects("stop"), IsEmpty());
}

TEST_F(Widgets, ANewSpriteGetsTheDesignScaleOnlyUnderALayer) {
  // A window of 384 by 2048 gives 384 / 768 = 0.5 and 2048 / 1024 = 2. The design size turned on
  // its side keeps a scale of 1 both ways, and the square window gets 0.5 both ways.
  const std::pair<Size, Vec2> windows[]{
      {{768, 1024}, {1, 1}}, {{1024, 768}, {1, 1}}, {{512, 512}, {0.5f, 0.5f}}, {{384, 2048}, {0.5f, 2}}};
  for (const auto& [window, scale] : windows) {
    director().setDesignSize(window);
    Sprite* sprite = createSprite(backdrop, kTick, {30, 40});
    EXPECT_EQ(sprite->scale(), scale);
    EXPECT_EQ(sprite->position(), (Vec2{30, 40}));
    // A sprite under another sprite inherits the parent's scale, so a design scale of its own
    // would apply twice.
    EXPECT_EQ(createSprite(sprite, kTick, {})->scale(), (Vec2{1, 1}));
  }
}

TEST_F(Widgets, AButtonPulsesOnceOrForEver) {
  Sprite* once = createSprite(backdrop, kTick, kCentre);
  Sprite* endless = createSprite(backdrop, kTick, kCentre);
  ScaleInOutEffectOnce(once);
  ScaleInOutEffect(endless);
  player.wait(0.2);
  EXPECT_NEAR(once->scale().x, 1.1, 0.001);
  EXPECT_TRUE(once->isBusy(kPulseTag));
  player.wait(5.3);
  EXPECT_EQ(once->scale(), (Vec2{1, 1}));
  EXPECT_FALSE(once->isBusy());
  EXPECT_NEAR(endless->scale().x, 1.1, 0.001);
  EXPECT_TRUE(endless->isBusy(kPulseTag));
}

TEST_F(Widgets, AFiguresSlotsAndAnimationsAreFoundByName) {
  SkeletonAnimation* friends = backdrop->addChild(createSkeleton("story 1.json", "story 1.atlas"));
  friends->setPosition({384, 20});
  EXPECT_EQ(GetAnimationDuration(friends, "Idle"), 4);
  // Names are case-sensitive, and an unknown animation has the length 0.
  EXPECT_EQ(GetAnimationDuration(friends, "idle"), 0);

  const std::size_t pieces = seeAll().size();
  HideSlotSubStr(friends, "-Left-shoe");
  EXPECT_EQ(seeAll().size(), pieces);
  // Part of a name is enough, so this hides two pieces, while the capital letter above matched
  // none. The empty string further down is part of any name and hides the whole figure.
  HideSlotSubStr(friends, "-left-sho");
  EXPECT_EQ(seeAll().size(), pieces - 2);
  HideSlotSubStr(friends, "");
  EXPECT_THAT(seeAll(), IsEmpty());
}

}  // namespace
}  // namespace dornquill
