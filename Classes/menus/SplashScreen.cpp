/*
 * Asks the store again and again whether the content is mounted, then prepares the main screen and
 * cuts to it half a second later.
 */
#include "menus/SplashScreen.h"

#include "common/HostCallbacks.h"
#include "common/demoClass.h"
#include "engine/core/Store.h"

namespace dornquill {

SplashScreen::SplashScreen() : GameScene(SceneId::SplashScreen, Announcement::None) {
  demoClass::QorvPromotion_HideMoreButton();
  setScaleY(1);  // The picture is drawn squeezed already.
  createSprite(this, "Splash.png", kCentre);
  schedule(0, &SplashScreen::CheckOBB);
}

void SplashScreen::CheckOBB() {
  if (!store().get<bool>(kContentMountedKey)) return;
  // Uses the flag up, so a later splash screen waits until it is set again.
  store().set(kContentMountedKey, false);
  unschedule(&SplashScreen::CheckOBB);
  prepareFor(SceneId::Main_Screen, kCut);
  scheduleOnce(0.5f, &SplashScreen::RunMyScene);
}

void SplashScreen::RunMyScene() {
  leaveFor(SceneId::Main_Screen, kCut);
}

}  // namespace dornquill
