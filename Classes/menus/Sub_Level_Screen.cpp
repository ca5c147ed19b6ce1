/*
 * Shows the story picture of the running level and then opens the level's first scene. The timer
 * set in the constructor and a touch on the picture both end in navigation_Method().
 */
#include "menus/Sub_Level_Screen.h"

#include <array>

#include "common/demoClass.h"
#include "menus/Levels.h"
#include "widgets/ParticleSetup.h"

namespace dornquill {
namespace {

constexpr float kViewingTime = 5.0f;

// In the order of the levels, from index 0: level 3 reads entry 2, Phase3_Lips1.
constexpr std::array<SceneId, kLevelCount> kFirstScenes{
    SceneId::phase1Eyeview1, SceneId::Phase2_Face,      SceneId::Phase3_Lips1,
    SceneId::Phase4_Nose1,   SceneId::Popup_Conversion,
};

}  // namespace

Sub_Level_Screen::Sub_Level_Screen() : GameScene(SceneId::Sub_Level_Screen) {
  demoClass::QorvPromotion_ShowMoreButton();
  createSprite(this, "sab_level_bg.png", kCentre);
  storyPicture = createSprite(this, numbered("srory_bg_%d.png", runningLevel()), kCentre);
  run(after(kViewingTime, [this] { navigation_Method(fade(1.0f), 0); }));
}

bool Sub_Level_Screen::onTouchesBegan(Vec2 point) {
  if (storyPicture->contains(point)) navigation_Method(fade(0.5f), 0.5f);
  return true;
}

void Sub_Level_Screen::navigation_Method(Passage passage, float wait) {
  demoClass::QorvPromotion_HideMoreButton();
  // After a tap, the timer must not start the level a second time.
  cancelPlans();
  leaveFor(kFirstScenes.at(runningLevel() - 1), passage, wait);
  showerFromTop(this);
}

}  // namespace dornquill
