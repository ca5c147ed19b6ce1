/*
 * Plays three tools in turn on a picture of the bone, and accepts a drag once the tool's sprite
 * covers a fixed point. The tweezers need two moves: laying them on brings up two holders and sets
 * Placed, then a touch on the rear holder straightens the bone. The other two go to work at once.
 * Each finished step waits on a timer before CompleteTool ends the tool or, after the support,
 * ViewComplete leaves the scene.
 */
#include "nose/Phase4_Nose3.h"

#include <array>

namespace dornquill {
namespace {

enum ToolIndex { kTweezers, kAntiseptic, kSupport };
enum ChecklistEntry { kStraightened = 8, kTreated, kSupported };

constexpr Vec2 kHoldPoint{406, 531};
constexpr Vec2 kFracture{390, 640};
constexpr Vec2 kCrackPicture{422, 701};
constexpr float kBoneTilt = -10;
constexpr float kTurnTime = 0.5f;
/// From a tool's success to whatever follows it.
constexpr float kWorkTime = 1.0f;

constexpr auto kTools = std::to_array<IndexedToolScene::Tool>({
    {.iconPicture = "tweezers_icon.png",
     .iconAt = onPanel(178, 204),
     .handAt = onPanel(160, 250),
     .inUsePicture = "tweezers_icon (2).png",
     .ring = kHoldPoint,
     .prompt = "PLACE THE BONE PERFECTLY .mp3"},
    {.iconPicture = "ointment_icon.png",
     .iconAt = onPanel(423, 201),
     .handAt = onPanel(432, 300),
     .inUsePicture = "Tube_use_nose.png",
     .ring = {390, 680},
     .prompt = "APPLY THE ANTISEPTIC SOLUTION .mp3"},
    {.iconPicture = "nose_tool.png",
     .iconAt = onPanel(636, 201),
     .handAt = onPanel(638, 300),
     .inUsePicture = "nose_tool.png",
     .inUseScale = 0.3f,
     .ring = kFracture,
     .prompt = "PLACE A SUPPORT .mp3"},
});

}  // namespace

Phase4_Nose3::Phase4_Nose3() : IndexedToolScene(SceneId::Phase4_Nose3) {
  audio().playEffect("aw there is something wrong with the nose bone .mp3");
  addBackground("nose_xrey_ipad.png", 1);
  CreateTool();
}

void Phase4_Nose3::CreateTool() {
  createSprite(this, "krack.png", kCrackPicture, 1);
  antisepticFill = createBar(this, "creamointment.png", Reveal::FromTop, kCrackPicture, 1);
  bone = createSprite(this, "bone.png", {387, 635}, 1);
  // Anchored at the middle of its top edge, the bone swings about that point both when it is
  // tilted and when it is straightened.
  bone->setAnchor({0.5f, 1});
  bone->setRotation(kBoneTilt);
  rearHolder = createSprite(bone, "p4down.png", {-15, 113}, -1);
  rearHolder->setRotation(-15);
  rearHolder->hide();
  frontHolder = createSprite(bone, "p4up.png", {-2, 95}, 1);
  frontHolder->hide();

  addPanel();
  addIcons(kTools, "phase4_Nose_4%d.png");
  addToolSprites();
  toolSprites[kTweezers]->setAnchor({0, 0});
  toolSprites[kAntiseptic]->setAnchor({0, 0});
  toolSprites[kSupport]->setRotation(90);
}

void Phase4_Nose3::onToolDragged(Vec2 /*point*/) {
  // Only the tweezers aim at the hold point. The antiseptic is tested against the fracture at
  // (390, 640), although its ring is shown 40 higher.
  if (!toolSprites[nextTool]->contains(nextTool == kTweezers ? kHoldPoint : kFracture)) return;
  hints->HideRoundHint();
  switch (nextTool) {
    case kTweezers: return holdBone();
    case kAntiseptic: return applyAntiseptic();
    default: return placeSupport();
  }
}

void Phase4_Nose3::onTouchWhilePlaced(Vec2 point) {
  // The holders are children of the bone, so the touch has to be turned into the bone's own
  // coordinates, tilt included, before it is tested. Without a result the touch is ignored.
  const std::optional<Vec2> onBone = bone->toParent().unmap(point);
  if (onBone && rearHolder->contains(*onBone)) straightenBone();
}

void Phase4_Nose3::holdBone() {
  toolState = ToolState::Placed;
  TapSound();
  toolSprites[kTweezers]->hide();
  rearHolder->show();
  frontHolder->show();
  hints->BlinkHint({400, 400});
}

void Phase4_Nose3::straightenBone() {
  toolState = ToolState::Working;
  audio().playEffect("bone fix.mp3");
  // Turning by the opposite of the starting tilt, -10 + 10, ends at 0. The holders go only when
  // the turn is over, half a second before CompleteTool.
  bone->run(rotateBy(kTurnTime, -kBoneTilt));
  for (Sprite* holder : {rearHolder, frontHolder}) holder->run(sequence(delay(kTurnTime), vanish()));
  hints->HideHint();
  HideCorHint();
  indication();
  completeStep(kStraightened, {450, 490}, 0.6f);
  scheduleOnce(kWorkTime, &Phase4_Nose3::CompleteTool);
}

void Phase4_Nose3::applyAntiseptic() {
  toolState = ToolState::Working;
  audio().playEffect("ointment.mp3");
  toolSprites[kAntiseptic]->setPosition({385, 685});
  toolSprites[kAntiseptic]->run(moveBy(kWorkTime, {0, -100}));
  // The fill is complete at 0.7 seconds, while the tube is still sliding from 685 to 585, which
  // takes a full second.
  antisepticFill->run(progressTo(*antisepticFill, 0.7f, 100));
  completeStep(kTreated, kFracture, kWorkTime);
  scheduleOnce(kWorkTime, &Phase4_Nose3::CompleteTool);
}

void Phase4_Nose3::placeSupport() {
  toolState = ToolState::Working;
  audio().playEffect("bandage.mp3");
  toolSprites[kSupport]->setPosition(kFracture);
  HideCorHint();
  completeStep(kSupported, kFracture, 0.1f);
  scheduleOnce(kWorkTime, &Phase4_Nose3::ViewComplete);
}

void Phase4_Nose3::ViewComplete() {
  leaveFor(SceneId::Phase4_Nose4, fade(0.5f));
}

}  // namespace dornquill
