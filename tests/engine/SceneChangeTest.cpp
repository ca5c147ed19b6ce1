/*
 * Checks when a scene change takes hold, what is drawn meanwhile and which scene's actions still
 * run. A test begins with one old sprite on the stage and replaces the scene, either directly or
 * through start, which hands over a transition. Pictures are known by name, so the list from drawn
 * tells which scenes are on screen and in what order.
 */
#include "engine/actions/Actions.h"
#include "engine_additions/TransitionRoundFade.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

class SceneChangeTest : public EngineTest {
 protected:
  // The old sprite's 100 lies above the new one's 50, yet the tests expect old before new, so
  // global Z must not sort sprites across two scenes.
  SceneChangeTest() { oldSprite->setGlobalZ(100); }

  std::unique_ptr<Scene> sceneOf(const std::string& picture) {
    auto scene = Scene::create();
    scene->addChild(sprite(picture))->setGlobalZ(50);
    return scene;
  }

  void start(std::unique_ptr<Transition> transition) {
    director().replaceScene(std::move(transition));
    // The change waits for the end of a frame, so this one puts the transition in place. The
    // transition's time counts from the next.
    runFrames(1);
  }

  Sprite* oldSprite = stage->addChild(sprite("old"));
};

TEST_F(SceneChangeTest, TakesEffectAtTheEndOfTheFrameAndFreesTheOldPictures) {
  const std::weak_ptr<Texture> oldPicture = textures().get("old");
  // The second call runs in the same frame as the replacement and still sees the old picture.
  oldSprite->run(sequence(call([this] { director().replaceScene(sceneOf("new")); }), call([this] { notes = drawn(); }),
                          after(0.1f, note("too late"))));
  runFrames(1);
  EXPECT_THAT(drawn(), ElementsAre("new"));
  EXPECT_TRUE(oldPicture.expired());
  wait(1);
  EXPECT_THAT(notes, ElementsAre("old"));
}

TEST_F(SceneChangeTest, ATransitionStartsTheNewSceneAtOnceAndRunsTheOldOneUntilItEnds) {
  auto next = sceneOf("new");
  next->run(after(0.1f, note("new runs")));
  // 0.9 + 0.2 is 1.1 seconds, past the end of the one-second transition, so the second note must
  // not come.
  stage->run(sequence(after(0.9f, note("old runs")), after(0.2f, note("too late"))));
  start(fadeTransition(1, std::move(next)));
  runFrames(59);
  EXPECT_TRUE(director().isChangingScene());
  runFrames(1);
  EXPECT_FALSE(director().isChangingScene());
  wait(1);
  EXPECT_THAT(notes, ElementsAre("new runs", "old runs"));
}

TEST_F(SceneChangeTest, AChangeAskedForDuringATransitionWaitsForItsEnd) {
  start(crossFadeTransition(1, sceneOf("second")));
  director().replaceScene(sceneOf("third"));
  wait(0.5);
  EXPECT_THAT(drawn(), ElementsAre("old", "second"));
  wait(0.5);
  EXPECT_THAT(drawn(), ElementsAre("third"));
}

TEST_F(SceneChangeTest, AFadeCoversTheWholeWindowInBlackAndSwapsHalfWay) {
  start(fadeTransition(1, sceneOf("new")));
  wait(0.25);
  ASSERT_THAT(drawn(), ElementsAre("old", "plain"));
  // Black is complete at half time, so a quarter of a second in it is half opaque: 255 / 2, about
  // 128.
  EXPECT_NEAR(quads()[1].color.a, 128, 1);
  wait(0.25);
  ASSERT_THAT(drawn(), ElementsAre("new", "plain"));
  EXPECT_EQ(quads()[1].color, (Color{0, 0, 0, 255}));
  EXPECT_EQ(quads()[1].windowBox(), (Rect{0, 0, 768, 1024}));
  wait(0.5);
  EXPECT_THAT(drawn(), ElementsAre("new"));
}

TEST_F(SceneChangeTest, ACrossFadeLaysTheNewSceneOverTheOldAsOnePicture) {
  start(crossFadeTransition(1, sceneOf("new")));
  wait(0.25);
  EXPECT_THAT(drawn(), ElementsAre("old", "new"));
  const DrawList::Overlay overlay = director().draw().overlay.value_or(DrawList::Overlay{});
  // The overlay starts at quad 1, the new sprite, as quad 0 is the old one.
  EXPECT_EQ(overlay.first, 1);
  EXPECT_NEAR(overlay.opacity, 0.25, 0.01);
  wait(0.75);
  EXPECT_THAT(drawn(), ElementsAre("new"));
  EXPECT_FALSE(director().draw().overlay);
}

TEST_F(SceneChangeTest, ARoundFadeClosesOnTheOldSceneAndOpensOnTheNew) {
  content.writeBlankPicture("RoundFadeMask.png", 100, 100);
  start(TransitionRoundFade::create(1, sceneOf("new")));
  // The mask shrinks from 17 to 1 in the first half and then grows again, so a quarter of the way
  // it stands at (17 + 1) / 2 = 9.
  const std::vector<std::pair<std::string, float>> quarters{{"old", 17}, {"old", 9}, {"new", 1}, {"new", 9}};
  for (const auto& [scene, maskScale] : quarters) {
    ASSERT_THAT(drawn(), ElementsAre(scene, "RoundFadeMask.png"));
    EXPECT_NEAR(quads()[1].windowBox().width, 100 * maskScale, 0.1);
    EXPECT_THAT(quads()[1].windowBox().centre(), IsAt(384, 512));
    wait(0.25);
  }
  EXPECT_THAT(drawn(), ElementsAre("new"));

  // The mask is kept for the next round fade, which need not wait for it.
  const Texture* mask = textures().get("RoundFadeMask.png").get();
  textures().removeUnused();
  start(TransitionRoundFade::create(1, sceneOf("newer")));
  EXPECT_EQ(quads().at(1).texture, mask);
}

TEST_F(SceneChangeTest, ARoundFadeWithoutItsMaskStillChangesTheScene) {
  start(TransitionRoundFade::create(0.1f, sceneOf("new")));
  wait(0.1);
  EXPECT_THAT(drawn(), ElementsAre("new"));
  EXPECT_FALSE(director().isChangingScene());
}

}  // namespace
}  // namespace engine
