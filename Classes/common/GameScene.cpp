/*
 * Builds the base layer of a scene and carries out the change to the next one. A change runs from
 * leaveFor() through prepareFor(), which starts loading pictures, to changeTo(), which asks the
 * factory for the target; installFactory() must therefore run before a scene leaves. Once set,
 * `leaving` turns away further requests and keeps unlockInput() from lifting the lock. The next
 * GameScene lifts it in its own onEnter(), where its own flag is still false.
 */
#include "common/GameScene.h"

#include "common/Announce.h"
#include "common/ScenePictures.h"
#include "engine/graphics/TextureCache.h"
#include "engine/stage/Director.h"
#include "engine_additions/TransitionRoundFade.h"

namespace dornquill {
namespace {

constexpr float kKeyWait = 1.0f;

GameScene::Factory sceneFactory = nullptr;

void changeTo(SceneId target, Passage passage) {
  // The target is built in full here, before the transition is made, because the transition takes
  // ownership of a finished scene.
  std::unique_ptr<Scene> scene = sceneFactory(target);
  switch (passage.kind) {
    case Passage::Kind::Cut: return director().replaceScene(std::move(scene));
    case Passage::Kind::Fade: return director().replaceScene(fadeTransition(passage.seconds, std::move(scene)));
    case Passage::Kind::CrossFade:
      return director().replaceScene(crossFadeTransition(passage.seconds, std::move(scene)));
    case Passage::Kind::RoundFade:
      return director().replaceScene(TransitionRoundFade::create(passage.seconds, std::move(scene)));
  }
}

}  // namespace

/// Loads pictures a few at each frame from the next on, so that no one frame spends the time to look up a whole
/// scene's worth.
class PictureLoader final : public Node {
 public:
  static constexpr int kPicturesPerFrame = 2;

  void load(const std::vector<std::string>& pictures) {
    // The list is stored in reverse, so that update() can take the next picture off the back
    // without moving the others.
    waiting.assign(pictures.rbegin(), pictures.rend());
    loaded.clear();
  }

 private:
  void update(float /*seconds*/) override {
    // Five pictures take three frames: two, two and one. An empty list ends the loop at once, so
    // an idle loader costs next to nothing.
    for (int count = 0; count < kPicturesPerFrame && !waiting.empty(); ++count) {
      if (TexturePtr texture = textures().get(waiting.back())) loaded.push_back(std::move(texture));
      // The name goes even if no texture came back, so a picture that fails is not tried again and
      // does not hold up the rest.
      waiting.pop_back();
    }
  }

  std::vector<std::string> waiting;  ///< the next one last
  std::vector<TexturePtr> loaded;    ///< held until the scene goes, by when the next one holds what it needs
};

std::unique_ptr<Scene> sceneHolding(std::unique_ptr<GameScene> layer) {
  std::unique_ptr<Scene> scene = Scene::create();
  scene->addChild(std::move(layer));
  return scene;
}

void GameScene::installFactory(Factory factory) {
  sceneFactory = factory;
}

GameScene::GameScene(SceneId id, Announcement announcement) {
  if (announcement != Announcement::None) reportScreen(nameOf(id));
  if (announcement == Announcement::ScreenAndPromotion) hidePromotion();
  setScaleY(kSceneSqueeze);
  EnableTouch();
  scheduleOnce(kKeyWait, &GameScene::EnableKeyBack);
}

Sprite* GameScene::addBackground(std::string_view picture, int z) {
  Sprite* background = createSprite(this, picture, kCentre, z);
  background->setScaleY(kBackgroundStretch);
  return background;
}

void GameScene::leaveFor(SceneId target, Passage passage, float wait) {
  if (std::exchange(leaving, true)) return;
  lockInput();
  prepareFor(target, passage);
  if (wait > 0) {
    // The lambda holds copies of both values, since the parameters are gone by the time it runs.
    departureClock->run(after(wait, [target, passage] { changeTo(target, passage); }));
  } else {
    changeTo(target, passage);
  }
}

void GameScene::prepareFor(SceneId target, Passage passage) {
  // The passage may be decided after the target, and a round fade needs its mask whatever was prepared before.
  if (passage.kind == Passage::Kind::RoundFade) TransitionRoundFade::prepare();
  // A repeated call for the same target stops here and leaves the loading where it is. Another
  // target replaces the list, and the first call always passes, since an empty optional equals no
  // id.
  if (std::exchange(preparedTarget, target) == target) return;
  if (!pictureLoader) pictureLoader = addChild(std::make_unique<PictureLoader>());
  pictureLoader->load(scenePictures(target));
}

void GameScene::cancelPlans() {
  stopActions();
  unscheduleAll();
}

void GameScene::lockInput() {
  director().dispatcher().setEnabled(false);
}

void GameScene::unlockInput() const {
  if (!leaving) director().dispatcher().setEnabled(true);
}

void GameScene::HoldTouchOff(float seconds) {
  DisableTouch();
  // The earlier timer has to go first. With a hold of 2 s and another of 2 s made 1 s later,
  // touches come back at 3 s; the old timer would bring them back at 2 s.
  unschedule(&GameScene::EnableTouch);
  scheduleOnce(seconds, &GameScene::EnableTouch);
}

SoundId GameScene::playLoop(std::string_view sound) {
  return loops.emplace_back(audio().playEffect(sound, Playback::Loop));
}

void GameScene::onEnter() {
  unlockInput();
}

void GameScene::onExit() {
  for (const SoundId loop : loops) audio().stopEffect(loop);
}

}  // namespace dornquill
