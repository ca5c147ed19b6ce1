#include <algorithm>
#include <cmath>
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

/// Prepares from the start for where it goes as a rule, may be sent elsewhere, as a story card is by its top bar, and
/// learns only then how it goes there.
class LateChoice final : public GameScene {
 public:
  LateChoice() : GameScene(SceneId::Main_Screen, Announcement::None) { prepareFor(SceneId::Level_Screen, kCut); }
  void sendToTitle() { prepareFor(SceneId::Main_Screen, kCut); }
  void leaveForTitleByRoundFade() { leaveFor(SceneId::Main_Screen, roundFade(1), 0.5f); }
};

// Checked as each scene arrives in play, in whatever state the scenes before it have left the game, and not as the
// list is written. A scene may load the next one's pictures as it arrives, too. What a scene shows before the child
// has touched it, such as a tool that slides in after a while and the arrow that then points at it, is what it must
// have ready as it arrives.
TEST(LoadingAhead, EachSceneIsListedWithPicturesThatItShowsBeforeItIsTouched) {
  Player player(GameOptions{});
  std::set<SceneId> checked;
  std::set<std::pair<SceneId, std::string>> unlisted;
  std::uint64_t arrivals = 0;
  double arrival = -1;  // the time of the present scene's first frame on the stage alone; less than 0 before it
  bool touched = false;
  bool wasDown = false;
  player.onFrame = [&] {
    const bool down = player.finger().has_value();
    if (director().scenesStarted() != arrivals) {
      arrivals = director().scenesStarted();
      arrival = -1;
      touched = false;
      wasDown = down;  // a finger that is down as the scene starts touched the scene before
    }
    if (down && !wasDown) touched = true;
    wasDown = down;
    if (touched || director().isChangingScene()) return;
    const SceneId scene = player.scene();
    if (arrival < 0) {
      arrival = player.time();
      checked.insert(scene);
    }
    const std::vector<std::string> listed = scenePictures(scene);
    for (const Seen& seen : seeAll()) {
      if (seen.isText || std::ranges::find(listed, seen.name) != listed.end()) continue;
      if (!unlisted.emplace(scene, seen.name).second) continue;
      ADD_FAILURE() << nameOf(scene) << " shows " << seen.name << " " << std::lround((player.time() - arrival) * 1000)
                    << " ms after its arrival, before it is touched, and does not list it";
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

TEST(LoadingAhead, ATargetOrAPassageChosenLaterStillHasWhatItNeedsAhead) {
  HeadlessGame game({.scene = SceneId::Main_Screen});
  auto layer = std::make_unique<LateChoice>();
  LateChoice& scene = *layer;
  director().replaceScene(sceneHolding(std::move(layer)));
  game.wait(1);
  ASSERT_THAT(scenePictures(SceneId::Level_Screen), IsSubsetOf(textures().names()));
  ASSERT_THAT(scenePictures(SceneId::Main_Screen), Not(IsSubsetOf(textures().names())));
  ASSERT_THAT(textures().names(), Not(Contains(kMask)));

  scene.sendToTitle();
  game.wait(0.4);
  EXPECT_THAT(scenePictures(SceneId::Main_Screen), IsSubsetOf(textures().names())) << "loaded for the second target";

  scene.leaveForTitleByRoundFade();
  ASSERT_FALSE(director().isChangingScene()) << "the change comes after half a second";
  EXPECT_THAT(textures().names(), Contains(kMask));
}

}  // namespace
}  // namespace dornquill
