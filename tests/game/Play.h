#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "common/TopBarScene.h"
#include "tools/walkthrough/Walkthrough.h"
#include "widgets/HintAnimation.h"

/// What the tests of several scenes do and ask.
namespace dornquill {

/// A scene whose tools have popped in, and a finger to play it with.
template <SceneId kScene>
class SceneTest : public testing::Test {
 protected:
  SceneTest() { player.wait(1.5); }

  /// Puts the finger down on the middle of a picture.
  void pick(std::string_view picture) { player.down(see(picture).value().centre()); }
  /// One move, straight to a place in the scene.
  void moveTo(Vec2 place) { player.move(inWindow(place)); }

  Player player{kScene};
};

/// Matches a point that is no further than `tolerance` from a place.
inline testing::Matcher<Vec2> IsAt(Vec2 place, float tolerance = 0.1f) {
  return testing::AllOf(testing::Field("x", &Vec2::x, testing::FloatNear(place.x, tolerance)),
                        testing::Field("y", &Vec2::y, testing::FloatNear(place.y, tolerance)));
}

/// The steps of a view that are noted as finished.
inline std::vector<int> finishedSteps(View view) {
  std::vector<int> steps;
  const FinishedTools& entries = gameState.progress.of(view);
  for (int step = 0; step < std::ssize(entries); ++step) {
    if (entries.at(step)) steps.push_back(step);
  }
  return steps;
}

/// The voice lines heard so far that are written in capitals, as the prompts are.
inline std::vector<std::string> promptsHeard(const Player& player) {
  std::vector<std::string> sounds = player.subjects("sound");
  std::erase_if(sounds, [](std::string_view sound) {
    const bool isLowerCase = sound.find_first_of("abcdefghijklmnopqrstuvwxyz") < sound.rfind('.');
    return isLowerCase || sound.starts_with("PARTICLE") || sound.starts_with("TIC ");
  });
  return sounds;
}

inline bool isTopBarShown() {
  return see(kLevelButtonPicture).has_value();
}

/// Plays by the hints until a step of the running view is finished.
inline void playThroughStep(Player& player, int step) {
  ASSERT_TRUE(finishStep(player, step)) << "step " << step;
}

/// Carries a tool a little way from its icon and lets go: the tool must go, and icon, hand and top bar come back.
inline void expectToGoBack(Player& player, std::string_view icon, std::string_view inUse) {
  SCOPED_TRACE(icon);
  const Vec2 start = see(icon).value().centre();
  player.down(start);
  player.dragTo(start + Vec2{0, 30});
  EXPECT_TRUE(see(inUse) && see(kRingPicture));
  EXPECT_FALSE(isTopBarShown());
  player.lift();
  EXPECT_FALSE(see(inUse) || see(kRingPicture));
  EXPECT_TRUE(see(icon) && see(kHandPicture) && isTopBarShown());
}

}  // namespace dornquill
