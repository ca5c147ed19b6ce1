/*
 * Lays a story card over the park with the two friends and, once the reading has run, leaves for
 * the next scene in confetti. The constructor builds from back to front: friends at 1, veil at 2,
 * card at 3. goOnAfter() then starts the clock.
 */
#include "story/StoryCardScene.h"

#include "engine/nodes/Label.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "widgets/ParticleSetup.h"

namespace dornquill {
namespace {

constexpr Vec2 kFriends{392.01f, -184.17f + I5_Height * 2.9f};
constexpr std::string_view kGroundShadowSlot = "Rectangle 1";
constexpr Size kTextBox{515, 800};

constexpr int kFriendsZ = 1;
constexpr int kVeilZ = 2;
constexpr int kCardZ = 3;
constexpr int kTextGlobalZ = 10;  ///< keeps the words in front of the confetti

}  // namespace

StoryCardScene::StoryCardScene(SceneId id, SceneId following, const Card& card) : StoryScene(id, following) {
  SkeletonAnimation* storySkeleton = addFriendsInPark(kFriends, kFriendsZ);
  storySkeleton->addAnimation(kFigureTrack, "Idle_Eb", false);
  HideSlotSubStr(storySkeleton, kGroundShadowSlot);
  createSprite(this, "Complete_PopupBg.png", kCentre, kVeilZ);
  addCard(card);
  addSkipButton();
}

void StoryCardScene::addCard(const Card& card) {
  Sprite* textPanel = createSprite(this, "popup_bg.png", kCentre, kCardZ);
  textPanel->setScale(card.scale);
  const TextStyle style{
      .fontSize = card.fontSize, .color = kStoryInk, .box = kTextBox, .align = TextAlign::Centre, .shrinkToFit = true};
  Label* storyLabel = textPanel->addChild(Label::create(std::string(card.text), style));
  // The drop is measured inside the panel and shrinks with it: at scale 0.8, a textDrop of 270
  // lowers the text by 216.
  storyLabel->setPosition(textPanel->size().centre() - Vec2{0, card.textDrop});
  storyLabel->setGlobalZ(kTextGlobalZ);
}

void StoryCardScene::goOnAfter(ActionPtr reading) {
  // Names the same scene and fade as the goOn() at the end of the reading, so the two calls must
  // be changed together.
  prepareToGoOn(roundFade(1.0f));
  run(sequence(std::move(reading), call([this] {
                 showerFromTop(this);
                 goOn(roundFade(1.0f));
               })));
}

}  // namespace dornquill
