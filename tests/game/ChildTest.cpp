#include <gmock/gmock.h>

#include "app/SceneTable.h"
#include "common/GameScene.h"
#include "tools/child/Trial.h"

namespace dornquill {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

class RandomRun : public testing::TestWithParam<std::uint64_t> {};

// Seeds whose child leaves her first scene: for another level, for a menu, and for the next scene.
INSTANTIATE_TEST_SUITE_P(, RandomRun, testing::Values(1005, 1010, 1024));

TEST_P(RandomRun, FinishesTheSceneThatItStartedInAfterTheChildHasLeftIt) {
  Trial trial(GetParam());
  trial.run();
  ASSERT_THAT(trial.finished(), SizeIs(2));
  EXPECT_NE(trial.finished().front(), trial.firstScene()) << "she stayed; the seed no longer shows the case";
  EXPECT_EQ(trial.finished().back(), trial.firstScene());
}

/// The game's scenes, but one that is asked for builds another.
template <SceneId kAsked, SceneId kBuilt>
std::unique_ptr<Scene> misrouted(SceneId id) {
  return createScene(id == kAsked ? kBuilt : id);
}

TEST(Trial, FailsWhereFinishingASceneLeadsAnywhereButOn) {
  struct WrongTurn {
    std::uint64_t seed;  ///< one whose child ends her run in the scene that goes wrong
    GameScene::Factory scenes;
    std::string_view failure;
  };
  const auto wrongTurns = {
      // The eye's first view goes on to the face, past the eye's second view.
      WrongTurn{301, misrouted<SceneId::phase1Eye_view2, SceneId::Phase2_Face>,
                "phase1Eyeview1: ordinary play leaves it for Phase2_Face"},
      // The story picture leads into the middle of a level.
      WrongTurn{1353, misrouted<SceneId::phase1Eyeview1, SceneId::phase1Eye_view2>,
                "Sub_Level_Screen: ordinary play leaves it for phase1Eye_view2"},
      // The first level's story picture leads into the second level.
      WrongTurn{1285, misrouted<SceneId::phase1Eyeview1, SceneId::Phase2_Face>,
                "Sub_Level_Screen: ordinary play leaves it for Phase2_Face"},
  };
  for (const WrongTurn& turn : wrongTurns) {
    Trial trial(turn.seed);
    GameScene::installFactory(turn.scenes);  // until the game is started afresh
    // A trial runs once: the matcher would run it again to explain a mismatch.
    std::string failure = "none";
    try {
      trial.run();
    } catch (const std::runtime_error& error) {
      failure = error.what();
    }
    EXPECT_THAT(failure, HasSubstr(turn.failure)) << turn.seed;
  }
}

}  // namespace
}  // namespace dornquill
