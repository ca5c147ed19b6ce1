/*
 * Holds the small builders that scenes share: nodes placed under a parent, numbered names, button
 * actions and the hiding of skeleton slots. POSX() and POSY() supply the scale that createSprite()
 * gives to a layer's sprites and that the button pulses return to, so the two must stay in step.
 */
#include "common/Helpers.h"

#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/stage/Director.h"

namespace dornquill {
namespace {

ActionPtr buttonPulse(float seconds) {
  // One figure serves both axes. Scales of 1 and 1.2 give 1.1, so the button swells to 1.21 and
  // settles at 1.1.
  const float proportionalScale = (POSX() + POSY()) / 2;
  return sequence(scaleTo(seconds, proportionalScale * 1.1f), scaleTo(seconds, proportionalScale));
}

}  // namespace

float POSX() {
  const auto [width, height] = director().windowSize();
  // The longer side of the window is measured against the longer side of the design. A window of
  // 1024 by 768 thus gives 1024 / 1024 = 1 here and 768 / 768 = 1 in POSY().
  return width / (width < height ? kDesignSize.width : kDesignSize.height);
}

float POSY() {
  const auto [width, height] = director().windowSize();
  return height / (width > height ? kDesignSize.width : kDesignSize.height);
}

Sprite* createSprite(Node* parent, std::string_view picture, Vec2 position, int z) {
  Sprite* sprite = parent->addChild(Sprite::create(picture), z);
  sprite->setPosition(position);
  if (dynamic_cast<Layer*>(parent)) sprite->setScale({POSX(), POSY()});
  return sprite;
}

ProgressBar* createBar(Node* parent, std::string_view picture, Reveal reveal, Vec2 position, int z) {
  ProgressBar* bar = parent->addChild(ProgressBar::create(picture, reveal), z);
  bar->setPosition(position);
  return bar;
}

Sprite* createHiddenTarget(Node* parent, Vec2 position) {
  Sprite* target = createSprite(parent, "hidden.png", position);
  target->hide();
  return target;
}

std::string numbered(std::string_view pattern, int number) {
  // The pattern must contain "%d": without it find() returns npos and replace() throws.
  return std::string(pattern).replace(pattern.find("%d"), 2, std::to_string(number));
}

std::vector<std::string> numbered(std::string_view pattern, int first, int last) {
  const int step = first <= last ? 1 : -1;
  std::vector<std::string> names;
  // The loop ends one step beyond `last`, so both ends are included: 3 to 1 gives 3, 2, 1, and
  // equal ends give one name.
  for (int number = first; number != last + step; number += step) names.push_back(numbered(pattern, number));
  return names;
}

void TapSound() {
  audio().playEffect("Other button.mp3");
}

void logTouchEnd(Vec2 point) {
  logInfo("POSX*%0.0f,POSY*%0.0f", point.x, point.y);
}

ActionPtr pulse(float seconds, float peak) {
  return sequence(scaleTo(seconds, peak), scaleTo(seconds, 1));
}

void ScaleInOutEffectOnce(Node* node) {
  node->run(buttonPulse(0.2f), kPulseTag);
}

void ScaleInOutEffect(Node* node) {
  node->run(forever(buttonPulse(0.5f)), kPulseTag);
}

void HideSlotSubStr(SkeletonAnimation* skeleton, std::string_view text) {
  const std::vector<std::string> slots = skeleton->slotNames();
  for (int index = 0; index < std::ssize(slots); ++index) {
    logInfo("Slot %s", slots[index].c_str());
    logInfo("Str %s", std::string(text).c_str());
    // The match respects case and may lie anywhere in the name, so one text can hide several
    // slots.
    if (slots[index].find(text) == std::string::npos) continue;
    skeleton->setSlotAlpha(slots[index], 0);
    logInfo("Hidden %d", index);
  }
}

float GetAnimationDuration(const SkeletonAnimation* skeleton, std::string_view name) {
  return skeleton->animationDuration(name);
}

}  // namespace dornquill
