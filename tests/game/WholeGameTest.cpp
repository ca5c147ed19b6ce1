/*
 * Plays the game from end to end and checks what holds across scenes: their order, the steps
 * recorded, the repeatability of a run and what happens when two requests to leave compete. The
 * tests hook into onFrame to watch or disturb a run while the walkthrough plays it.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "common/TopBarScene.h"
#include "tools/child/Child.h"
#include "tools/walkthrough/Walkthrough.h"

namespace dornquill {
namespace {

using enum SceneId;
using testing::ElementsAre;
using testing::IsEmpty;

int stepsDone(View view) {
  return static_cast<int>(std::ranges::count(gameState.progress.of(view), true));
}

TEST(WholeGame, IsPlayedFromTheSplashThroughEverySceneInOrderByItsHintsAlone) {
  Player player(GameOptions{});
  std::vector<SceneId> firstVisits{SplashScreen};
  player.onFrame = [&] {
    // A scene is noted only on its first sight, so a return to it changes neither the count nor
    // the order checked at the end.
    if (std::ranges::count(firstVisits, player.scene()) == 0) firstVisits.push_back(player.scene());
  };

  // How many ticks the checklist shows at each level's end. Level 5 ends without one.
  std::vector<int> ticks;
  double lastLevelEnd = 0;
  const bool played = playGame(player, [&] {
    // The exchange hands over the end of the previous level and stores the present time, so each
    // count covers one level only.
    ticks.push_back(player.timesHeard("TIC SOUND.mp3", std::exchange(lastLevelEnd, player.time())));
    if (player.scene() != BeforeAfterGirlView) return;
    EXPECT_EQ(stepsDone(kStoryView), 4);
    for (int area = kUpperLeftStomachView; area <= kLeftLegView; ++area) {
      EXPECT_EQ(stepsDone(static_cast<View>(area)), 7) << "view " << area;
    }
    EXPECT_EQ(stepsDone(kBandageView), 3);
  });

  ASSERT_TRUE(played) << "stuck in " << nameOf(player.scene());
  EXPECT_THAT(ticks, ElementsAre(9, 5, 9, 13, 0));
  EXPECT_EQ(firstVisits.size(), kSceneCount);
  // The list has no duplicates, so with its full size and sorted order each scene was first seen
  // in the order of its id.
  EXPECT_TRUE(std::ranges::is_sorted(firstVisits));
  EXPECT_THAT(player.subjects("missing"), IsEmpty());
  EXPECT_THAT(player.audioDevice().loops, IsEmpty());
}

TEST(WholeGame, ARunIsAFunctionOfItsSeedAndItsInput) {
  const auto play = [](std::uint64_t seed) {
    Player player({.scene = Phase3_Lips1, .seed = seed});
    std::vector<Rect> boxes;
    player.onFrame = [&] {
      for (const Seen& seen : seeAll()) boxes.push_back(seen.box);
    };
    // The child gets the same arguments in each run, so a difference between seeds 7 and 8 comes
    // from the game.
    Child child(player, 1, false);
    for (int gesture = 0; gesture < 100; ++gesture) child.act();
    // The random gestures may leave the finger down, and the walkthrough starts with it lifted.
    player.lift();
    playScene(player);
    return std::pair(player.events(), boxes);
  };
  const auto first = play(7);
  EXPECT_TRUE(first == play(7));
  EXPECT_FALSE(first == play(8));
}

TEST(Leaving, TheFirstRequestWinsAndALaterOneBuildsNothing) {
  Player player(Phase4_Nose3);
  // The hand-over to the next scene follows the last step after one second, which the back key's transition outlasts.
  std::optional<double> backPressed;
  player.onFrame = [&] {
    if (backPressed || !gameState.progress.Nose_Finish_Tool[10]) return;
    // Set before the wait, because the wait runs frames that call this function again; the nested
    // calls then return at once.
    backPressed = player.time();
    player.wait(0.5);
    player.key(kKeyBack);
  };
  playScene(player);
  player.wait(3);

  EXPECT_THAT(player.subjects("screen", backPressed.value()), ElementsAre("Dornquill : Level_Screen"));
  EXPECT_TRUE(player.takesInput());
}

}  // namespace
}  // namespace dornquill
