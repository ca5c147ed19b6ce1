/*
 * Runs one treatment scene as a chain of four tools: a cotton wipe, a knife cut and two scissor
 * halves. The base scene handles the tool that nextTool names, and the overrides here decide when
 * it has reached its place. toolState then routes later touches: Guided sends finger moves to the
 * cut, and Placed makes the scene wait for a touch on what was put down. The first three tools end
 * in CompleteTool, while the last waits for one more touch, opens the cut and leaves for
 * Phase4_Nose3.
 */
#include "nose/Phase4_Nose2.h"

#include <algorithm>
#include <array>

namespace dornquill {
namespace {

// These index kTools, toolIcons and toolSprites alike, so their order must match the table below.
enum ToolIndex { kCotton, kKnife, kLeftHalf, kRightHalf };
// The three nose scenes number their entries in one run, 5 to 7 here, 8 to 10 in Phase4_Nose3 and
// 11 to 13 in Phase4_Nose4, so a fourth entry here would collide with the next scene's first.
enum ChecklistEntry { kCleaned = 5, kCutOpen, kSpread };

constexpr Vec2 kNose{392, 476};
constexpr Vec2 kCutPlace{396, 476};
constexpr Vec2 kLeftBlade{267, 491};
constexpr Vec2 kRightBlade{516, 491};
constexpr std::string_view kLeftBladePicture = "phase2_panel_tool_6.png";

constexpr auto kTools = std::to_array<IndexedToolScene::Tool>({
    {.iconPicture = "cotton_use.png",
     .iconAt = onPanel(138, 207),
     .handAt = onPanel(165, 300),
     .inUsePicture = "cotton_use_move.png",
     .carriedAt = {0, 60},
     .ring = {389, 492},
     .prompt = "WIPE THE NOSE PROPERLY .mp3",
     .promptHushes = false},
    {.iconPicture = "knaif_icon.png",
     .iconAt = onPanel(322, 201),
     .handAt = onPanel(298, 300),
     .inUsePicture = "phase2_tool2_use_cutter.png",
     .carriedAt = {-105, 50},
     .ring = {387, 550},
     .prompt = "MAKE THE SCAR CAREFULLY .mp3"},
    {.iconPicture = "p4scissor_icon.png",
     .iconAt = onPanel(522, 220),
     .handAt = onPanel(511, 350),
     .inUsePicture = kLeftBladePicture,
     .carriedAt = {0, 50},
     .ring = kLeftBlade},
    {.iconPicture = "p4scissor_icon2.png",
     .iconAt = onPanel(670, 233),
     .handAt = onPanel(680, 350),
     .inUsePicture = kLeftBladePicture,
     .carriedAt = {0, 50},
     .ring = kRightBlade},
});

/// Each rub adds to the antiseptic's opacity, and the one after it is nearly there finishes it.
constexpr int kOpacityPerRub = 3;
constexpr int kNearlyClean = 240;

constexpr Vec2 kKnifeStart{361, 528};
/// From the finger to the middle of the probe that finds the start of the cut.
constexpr Vec2 kProbeFromFinger{-60, 45};
/// The cut goes by the finger's height: it counts from the top, but grows only below the second of these.
constexpr float kCutTopY = 572;
constexpr float kCuttingBelowY = 464;
constexpr float kCutBottomY = 352;
/// Both slides take the fingertip a little past the bottom of the cut. The second is given by the hand's centre.
constexpr Vec2 kSlideStart{411, 598};
constexpr Vec2 kFirstSlideEnd{411, 340};
constexpr Vec2 kResumeSlideEnd{411, 270};

constexpr Vec2 kSpreadBy{5, 0};

}  // namespace

Phase4_Nose2::Phase4_Nose2() : IndexedToolScene(SceneId::Phase4_Nose2) {
  createSprite(this, numbered("p4eye-close%d.png", CharacterNo), {364, 718}, 1);
  addBackground("tawal_ipad.png", 1)->setPosition({384, 514});
  addPanel();
  CreateTool();
}

void Phase4_Nose2::CreateTool() {
  targetLine = createSprite(this, "p4_line.png", {392, 479}, 1);
  cleanOverlay = createSprite(this, "nose_cotton.png", kNose, 1);
  cleanOverlay->setOpacity(0);
  cutBar = createBar(this, "nose_problem2.png", Reveal::FromTop, kCutPlace, 1);
  cutBar->setScaleX(1.2f);
  widenedScar = createSprite(this, "nose_problem4.png", kCutPlace, 1);

  addIcons(kTools, "phase4_Nose_2_%d.png");
  toolIcons[kKnife]->setRotation(3);
  leftBlade = createSprite(this, kLeftBladePicture, kLeftBlade, 1);
  rightBlade = createSprite(this, "phase2_panel_tool_7.png", kRightBlade, 1);
  // The blades are already targets while hidden: onToolDragged tests the finger against them
  // before they are shown.
  for (Sprite* sprite : {widenedScar, leftBlade, rightBlade}) sprite->hide();

  addToolSprites();
  toolSprites[kKnife]->setAnchor({0, 0});
  toolSprites[kKnife]->setRotation(25);
  // Both halves are carried with the left blade's picture, so the right one is mirrored.
  toolSprites[kRightHalf]->setFlippedX(true);
  knifeProbe = createHiddenTarget(this);
}

// Touches

void Phase4_Nose2::StartTool(Vec2 point) {
  IndexedToolScene::StartTool(point);
  // The exchange runs only when the left half is picked up, so its first pick stops the sounds and
  // later ones leave them alone.
  if (nextTool == kLeftHalf && !std::exchange(leftHalfPickedBefore, true)) audio().stopAllEffects();
}

void Phase4_Nose2::onToolDragged(Vec2 point) {
  if (nextTool == kCotton && toolSprites[kCotton]->meets(*targetLine)) return rubCotton();
  if (nextTool == kKnife) return placeKnife(point);
  if (nextTool == kLeftHalf && leftBlade->contains(point)) return placeLeftHalf();
  if (nextTool == kRightHalf && rightBlade->contains(point)) return placeRightHalf();
}

void Phase4_Nose2::onTouchWhilePlaced(Vec2 point) {
  if (nextTool == kKnife && toolSprites[kKnife]->contains(point)) toolState = ToolState::Guided;
  if (nextTool == kRightHalf && rightBlade->contains(point)) widenCut();
}

void Phase4_Nose2::onTouchesMoved(Vec2 point) {
  // A guided knife must not follow the finger freely, so the base class is bypassed. Only the
  // height counts.
  if (toolState == ToolState::Guided) return cut(point.y);
  IndexedToolScene::onTouchesMoved(point);
}

void Phase4_Nose2::onLift() {
  if (toolState != ToolState::Guided) return;
  // Lifting keeps the percentage reached. The cut goes on only after the knife itself is touched,
  // which sets Guided again.
  toolState = ToolState::Placed;
  hints->TwoWayHintAnimation(0, kSlideStart, kResumeSlideEnd);
}

// Cotton

void Phase4_Nose2::rubCotton() {
  hints->HideRoundHint();
  // From 0, eighty rubs of 3 reach 240, and the next call fills the overlay and ends the step.
  if (cleanOverlay->opacity() < kNearlyClean) {
    cleanOverlay->setOpacity(cleanOverlay->opacity() + kOpacityPerRub);
    playGated("cotton rub.mp3", 0.5f);
    return;
  }
  cleanOverlay->setOpacity(kOpaque);
  completeStep(kCleaned, kNose);
  CompleteTool();
}

// Scalpel

void Phase4_Nose2::placeKnife(Vec2 point) {
  // The probe's middle meets the start at (361, 528) when the finger is at (421, 483). Nearby
  // touches pass too, as long as the probe still covers the start.
  knifeProbe->setPosition(point + kProbeFromFinger);
  if (!knifeProbe->contains(kKnifeStart)) return;

  toolState = ToolState::Guided;
  guideKnife(point.y);
  cutBar->setPercentage(1);
  hints->HideRoundHint();
  hints->OneWayHintAnimation(0, kSlideStart, kFirstSlideEnd);
}

void Phase4_Nose2::guideKnife(float fingerY) {
  toolSprites[kKnife]->setPosition({360, fingerY + 10});
}

void Phase4_Nose2::cut(float fingerY) {
  if (fingerY >= kCuttingBelowY) return;
  playGated("knife cut.mp3", 0.2f);
  hints->HideHint();
  guideKnife(fingerY);
  // Just below 464 the bar jumps to about 49 percent, as (572 - 464) / 220 is 0.49, and at 352 it
  // is full. Taking the maximum keeps the cut from closing when the finger goes back up.
  cutBar->setPercentage(std::max(cutBar->percentage(), 100 * (kCutTopY - fingerY) / (kCutTopY - kCutBottomY)));
  if (cutBar->percentage() < 100) return;

  completeStep(kCutOpen, kNose);
  CompleteTool();
}

// Scissors

void Phase4_Nose2::placeLeftHalf() {
  audio().playEffect("tap.mp3");
  reward(kLeftBlade);
  leftBlade->show();
  CompleteTool();
  toolIcons[kLeftHalf]->hide();
}

void Phase4_Nose2::placeRightHalf() {
  // The tool is not completed here: Placed leaves the blade waiting for the touch that widenCut
  // answers.
  toolState = ToolState::Placed;
  audio().playEffect("bone fix.mp3");
  toolSprites[kRightHalf]->hide();
  rightBlade->show();
  HideCorHint();
  hints->HideRoundHint();
  hints->BlinkHint(kRightBlade + Vec2{0, -30});
  completeStep(kSpread, kRightBlade);
  audio().playEffect("WIDEN THE SCAR .mp3");
}

void Phase4_Nose2::widenCut() {
  toolState = ToolState::Working;
  audio().playEffect("tong stretch.mp3");
  reward(kCutPlace);
  hints->HideHint();
  leftBlade->setPosition(kLeftBlade - kSpreadBy);
  rightBlade->setPosition(kRightBlade + kSpreadBy);
  widenedScar->show();
  scheduleOnce(1.0f, &Phase4_Nose2::ViewComplete);
}

void Phase4_Nose2::ViewComplete() {
  leaveFor(SceneId::Phase4_Nose3, fade(0.5f));
}

}  // namespace dornquill
