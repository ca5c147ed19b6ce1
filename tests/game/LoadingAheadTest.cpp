#include <set>

#include <gmock/gmock.h>

#include "common/GameScene.h"
#include "common/Helpers.h"
#include "common/ScenePictures.h"
#include "engine/graphics/TextureCache.h"
#include "engine/stage/Director.h"
#include "tools/walkthrough/Walkthrough.h"

namespace dornquill {
namespace {

using testing::Contains;
using testing::IsSubsetOf;
using testing::Not;
using testing::SizeIs;

constexpr double kTitleEntrance = 3;
constexpr std::string_view kMask = "RoundFadeMask.png";

/// Knows from the start where it goes, and only later how.
class LateChoiceOfPassage final : public GameScene {
 public:
  LateChoiceOfPassage() : GameScene(SceneId::Main_Screen, Announcement::None) {
    prepareFor(SceneId::Level_Screen, kCut);
  }
  void leaveByRoundFade() { leaveFor(SceneId::Level_Screen, roundFade(1), 0.5f); }
};

// Checked as each scene arrives in play, in whatever state the scenes before it have left the game, and not as the
// list is written. A scene may load the next one's pictures as it arrives, too.
TEST(LoadingAhead, EachSceneIsListedWithPicturesThatItShowsAsItArrives) {
  Player player(GameOptions{});
  std::set<SceneId> checked;
  std::uint64_t arrivals = 0;
  bool arriving = false;
  player.onFrame = [&] {
    if (director().scenesStarted() != arrivals) {
      arrivals = director().scenesStarted();
      arriving = true;
    }
    // Its first frame on the stage alone, once the transition to it is over.
    if (!arriving || director().isChangingScene()) return;
    arriving = false;
    const SceneId scene = player.scene();
    checked.insert(scene);
    const std::vector<std::string> listed = scenePictures(scene);
    for (const Seen& seen : seeAll()) {
      if (seen.isText) continue;
      EXPECT_THAT(listed, Contains(seen.name)) << nameOf(scene) << " at " << player.time() << " s";
    }
  };
  ASSERT_TRUE(playGame(player)) << "stuck in " << nameOf(player.scene());
  EXPECT_THAT(checked, SizeIs(kSceneCount));
}

TEST(LoadingAhead, TheNextScenesPicturesAndItsMaskAreLoadedOnceTheChangeIsDecided) {
  Player player(SceneId::Main_Screen);
  player.wait(kTitleEntrance);
  ASSERT_THAT(textures().names(), Not(Contains("Level_BG.png")));

  player.tapOn("mainscreen_play.png");
  player.wait(0.2);  // a few pictures each frame; the change comes after half a second
  ASSERT_EQ(player.scene(), SceneId::Main_Screen);
  EXPECT_THAT(scenePictures(SceneId::Level_Screen), IsSubsetOf(textures().names()));
  EXPECT_THAT(textures().names(), Contains(kMask));
  const std::weak_ptr<Texture> background = textures().get("Level_BG.png");

  ASSERT_TRUE(player.waitForScene(SceneId::Level_Screen));
  EXPECT_FALSE(background.expired()) << "the scene holds the picture that was loaded for it";
  EXPECT_THAT(textures().names(), Contains(kMask)) << "kept for the next round fade";
}

TEST(LoadingAhead, APassageChosenAfterTheTargetStillHasItsMaskAhead) {
  HeadlessGame game({.scene = SceneId::Main_Screen});
  auto layer = std::make_unique<LateChoiceOfPassage>();
  LateChoiceOfPassage& scene = *layer;
  director().replaceScene(sceneHolding(std::move(layer)));
  game.wait(1);
  ASSERT_THAT(scenePictures(SceneId::Level_Screen), IsSubsetOf(textures().names()));
  ASSERT_THAT(textures().names(), Not(Contains(kMask)));

  scene.leaveByRoundFade();
  ASSERT_FALSE(director().isChangingScene()) << "the change comes after half a second";
  EXPECT_THAT(textures().names(), Contains(kMask));
}

}  // namespace
}  // namespace dornquill
