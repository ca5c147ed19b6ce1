#include "app/GameApplication.h"

#include "app/SceneTable.h"
#include "common/GameScene.h"
#include "common/GoogleAnalytics.h"
#include "common/HostCallbacks.h"
#include "common/demoClass.h"
#include "engine/core/Store.h"
#include "engine/stage/Director.h"

namespace dornquill {
namespace {

constexpr int kLanguageCode = 13;

/// For the Java side, which reads the same store.
void writeAdLayout() {
  store().set("AdScaleRatio", 1.0f);
  store().set("Scale_Ratio", 1.0f);
  store().set("Ad_Gravity_Bottom", true);
}

}  // namespace

ViewFormat GameApplication::viewFormat() const {
  return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool GameApplication::launch() {
  gameState = {};
  if (!graphics().hasView()) graphics().openView("AndroidSampleProject", viewFormat());
  demoClass::My_LanguageCodeIs(kLanguageCode);
  SkeletonDataCache::Reset();
  writeAdLayout();
  GoogleAnalytics::setTrackerWithTrackingId(DORNQUILL_TRACKING_ID);
  demoClass::Small_Ad_Succesfully_Loaded(false);
  // An earlier run may have left this set. A report from this run arrives with a frame, and so after this.
  store().set(kContentMountedKey, false);

  director().setFrameInterval(1.0 / 60);
  director().setDesignSize(kDesignSize);
  GameScene::installFactory(createScene);
  director().replaceScene(createScene(SceneId::SplashScreen));
  return true;
}

void GameApplication::enterBackground() {
  director().setPaused(true);
  audio().pauseAllEffects();
  audio().setEffectsVolume(0);
  audio().setMusicVolume(0);
}

void GameApplication::enterForeground() {
  director().setPaused(false);
  audio().resumeAllEffects();
  if (gameState.music) audio().setMusicVolume(1);
  if (gameState.effects) audio().setEffectsVolume(1);
}

}  // namespace dornquill
