/*
 * Holds what the story scenes share: the top bar, the friends in the park, the voice clips and the
 * way on. The successor given to the constructor serves the skip button, the back key and goOn()
 * alike, so they all lead to the same scene.
 */
#include "story/StoryScene.h"

#include "engine_additions/SkeletonDataCache.h"

namespace dornquill {
namespace {

constexpr float kFriendsScale = 1.1f;
constexpr Vec2 kSkipButton{670, kTopBarY - 30};
constexpr int kSkipButtonZ = 3;

}  // namespace

SkeletonAnimation* addFigure(Node* parent, const std::string& name, Vec2 position, int z) {
  SkeletonAnimation* figure = parent->addChild(createSkeleton(name + ".json", name + ".atlas"), z);
  figure->setPosition(position);
  return figure;
}

void say(std::string_view text) {
  // Without this, "Go on." would ask for "Go on..mp3". Only one full stop goes, and an empty text
  // passes unchanged.
  if (text.ends_with('.')) text.remove_suffix(1);
  audio().playEffect(std::string(text) + ".mp3");
}

StoryScene::StoryScene(SceneId id, SceneId following, int topBarZ) : TopBarScene(id), successor(following) {
  gameState.Runnnig_View = kStoryView;
  addTopButton({kLevelButtonPicture, SceneId::Level_Screen, {60, kTopBarY}, topBarZ});
  addTopButton({kPrevButtonPicture, SceneId::Phase4_Nose1, {180, kTopBarY}, topBarZ});
}

SkeletonAnimation* StoryScene::addFriendsInPark(Vec2 position, int z) {
  createSprite(this, "popup_con_bg.png", kCentre);
  SkeletonAnimation* friends = addFigure(this, "story 1", position, z);
  friends->setScale(kFriendsScale);
  return friends;
}

void StoryScene::addSkipButton() {
  addTopButton({kSkipButtonPicture, successor, kSkipButton, kSkipButtonZ});
}

void StoryScene::onKeyReleased(int keyCode) {
  if (keyCode != kKeyBack) return;
  cancelPlans();
  audio().stopAllEffects();
  goOn(kCut);
}

}  // namespace dornquill
