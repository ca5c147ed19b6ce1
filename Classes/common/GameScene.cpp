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
    departureClock->run(after(wait, [target, passage] { changeTo(target, passage); }));
  } else {
    changeTo(target, passage);
  }
}

void GameScene::prepareFor(SceneId target, Passage passage) {
  if (std::exchange(preparedTarget, target) == target) return;
  prepared.clear();
  if (passage.kind == Passage::Kind::RoundFade) TransitionRoundFade::prepare();
  for (const std::string& picture : scenePictures(target)) {
    if (TexturePtr texture = textures().get(picture)) prepared.push_back(std::move(texture));
  }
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
