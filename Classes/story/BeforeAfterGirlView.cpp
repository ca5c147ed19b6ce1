/*
 * Shows two animated figures side by side and keeps them moving until the player leaves by a
 * button or the back key. Both start with one Idle, and a repeating timer, as long as the first
 * figure's Idle, calls RandomAnimation to extend their queues.
 */
#include "story/BeforeAfterGirlView.h"

#include "engine/skeleton/SkeletonAnimation.h"
#include "story/StoryScene.h"
#include "widgets/ParticleSetup.h"

namespace dornquill {
namespace {

constexpr Vec2 kDividerLine{376, kCentre.y};
constexpr Vec2 kTitle{395, 950};
constexpr Vec2 kGirls{386, 150};  ///< each is drawn well to her own side of it
constexpr int kParticleZ = 1000;

constexpr std::string_view kIdle = "Idle";
constexpr std::size_t kLinkLength = 2;  ///< in animations; a link lasts longer than the wait for the next

}  // namespace

BeforeAfterGirlView::BeforeAfterGirlView()
    : TopBarScene(SceneId::BeforeAfterGirlView), P1ParObj(addChild(ParticleSetup::create(), kParticleZ)) {
  gameState.Runnnig_View = kStoryView;
  levelButton = addTopButton({kLevelButtonPicture, SceneId::Level_Screen, {60, kTopBarY}, 100, Press::Squeeze});
  addTopButton({kPrevButtonPicture, SceneId::Phase4_Nose1, {180, kTopBarY}, 50, Press::Squeeze});

  addBackground("beforeAfterBg.png");
  createSprite(this, "befAfLine.png", kDividerLine)->setScaleY(kBackgroundStretch);
  createSprite(this, "befAfTitle.png", kTitle);
  fatGirlSkeleton = addFigure(this, "Fat_girl", kGirls);
  thinGirlSkeleton = addFigure(this, "Thin_girl", kGirls);
  // Idle is not looped here, so it comes to an end and lets the queued animations follow.
  for (SkeletonAnimation* girl : {fatGirlSkeleton, thinGirlSkeleton}) girl->setAnimation(kFigureTrack, kIdle, false);
  schedule(GetAnimationDuration(fatGirlSkeleton, kIdle), &BeforeAfterGirlView::RandomAnimation);
  ViewComplete(2.0f);
}

void BeforeAfterGirlView::RandomAnimation() {
  for (SkeletonAnimation* girl : {fatGirlSkeleton, thinGirlSkeleton}) {
    // A girl with two or more animations waiting is passed over, so her queue does not grow with
    // every call.
    if (girl->queuedAnimations(kFigureTrack) >= kLinkLength) continue;
    // The coin is flipped for each girl separately, so one may pose while the other idles.
    girl->addAnimation(kFigureTrack, dice().flipCoin() ? kIdle : "Pose", false);
    girl->addAnimation(kFigureTrack, "Idle_EB", false);
  }
}

void BeforeAfterGirlView::ViewComplete(float wait) {
  P1ParObj->ResetParticle(Burst::Phase, kCentre, wait);
  ScaleInOutEffect(levelButton);
}

void BeforeAfterGirlView::onKeyReleased(int keyCode) {
  if (keyCode != kKeyBack) return;
  cancelPlans();
  audio().stopAllEffects();
  leaveFor(SceneId::Level_Screen, roundFade(1.0f));
}

}  // namespace dornquill
