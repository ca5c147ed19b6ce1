// The lower lip: the cotton cleans the marked line, and the scalpel cuts along it.

#include "lips/Ps_lips_File.h"

namespace dornquill {
namespace {

constexpr Vec2 kLowerLipBurst{393, 500};
constexpr float kToolSoundTime = 0.5f;

/// Each rub adds to the antiseptic's opacity, and the one after it is nearly there finishes it.
constexpr int kOpacityPerRub = 2;
// From 0 in steps of 2 it takes 100 rubs to reach 200, and the next one finishes.
constexpr int kNearlyClean = 200;

/// The cut grows with the knife's x.
constexpr float kCutStartX = 400;
constexpr double kPointsPerPercent = 1.2;
// Reached at 95 * 1.2 = 114 points, with the knife at x = 514. The knife is put down at 434, so
// the finger has 80 points to go.
constexpr float kLongEnough = 95;
/// The knife as it is put on the line, and the slide that shows the cut from there.
constexpr Vec2 kKnifeOnLine{434, 601};
constexpr Vec2 kCutFrom{290, 480};
constexpr Vec2 kCutTo{430, 480};

}  // namespace

void Ps_lips_File::createLowerLip() {
  markerLine = createSprite(this, "lipsZoomline.png", {400, 500}, 11);
  antisepticLine = createSprite(this, "lipsZoomCottonLine.png", {396, 497}, 5);
  antisepticLine->setScale({0.5f, 0.3f});
  // Not to be seen yet, but already the target that both the cotton and the knife's tip have to
  // meet.
  antisepticLine->setOpacity(0);
  cutBar = createBar(this, "lipsZoominjury1.png", Reveal::FromLeft, {393, 497}, 11);
  createSprite(this, "injury1.png", {365, 440}, 5000);

  knifeInUse = createSprite(this, "lipsZoomKnifeUse.png", kParked, kDraggedZ);
  knifeInUse->setRotation(-50);
  knifeTipCollider = createHiddenTarget(this);
}

// Antiseptic cotton

void Ps_lips_File::pickCotton() {
  promptOnce("APPLY THE ANTISEPTIC SOLUTION .mp3");
  takeTool();
  cottonIcon->setPicture("lipsZoomCotton_setTexture.png");
  HintAnimation::StopScalingEffect(cottonIcon);
  hints->RoundHint(kLowerLipRing, 0);
  ShowCorHint(kCottonBadge);
}

void Ps_lips_File::dragCotton(Vec2 point) {
  cottonIcon->setZ(kDraggedZ);
  cottonIcon->setPosition(point + kAboveFinger);
  // Each move that touches the line is one rub. A finger that rests, or moves beside the line,
  // adds nothing.
  if (!cottonIcon->meets(*antisepticLine)) return;

  hints->HideRoundHint();
  playGated("cotton rub.mp3", kToolSoundTime);
  if (antisepticLine->opacity() >= kNearlyClean) return finishCotton();
  antisepticLine->setOpacity(antisepticLine->opacity() + kOpacityPerRub);
}

// Shared by a cotton let go early and one that has finished. The picture is not changed here,
// because only releaseCotton() gives the icon its first one back.
void Ps_lips_File::putCottonBack() {
  letGo();
  cottonIcon->setPosition(onHighPanel(305, 235));
  cottonIcon->setZ(1);
}

void Ps_lips_File::releaseCotton() {
  putCottonBack();
  cottonIcon->setPicture(kCottonPicture);
  enableTool(cottonIcon);
  panelHand->show();
}

void Ps_lips_File::finishCotton() {
  step = Step::PlaceKnife;
  antisepticLine->setOpacity(kOpaque);
  putCottonBack();
  dimTool(cottonIcon, kDimmed);
  enableTool(knifeIcon);
  panelHand->pointFrom(onHighPanel(465, 320));
  completeStep(kCleaned, kLowerLipBurst);
}

// Scalpel

void Ps_lips_File::pickKnife(Vec2 point) {
  promptOnce("MAKE THE SCAR CAREFULLY .mp3");
  takeTool();
  knifeIcon->hide();
  knifeInUse->setPosition(point);
  hints->RoundHint(kLowerLipRing, 0);
  ShowCorHint(kKnifeBadge);
}

void Ps_lips_File::dragKnife(Vec2 point) {
  knifeInUse->setZ(kDraggedZ - 1);
  knifeInUse->setPosition(point + kAboveFinger);
  // The tip has its own offset from the finger: at {496, 547} the finger brings it to {396, 497},
  // the middle of the line.
  knifeTipCollider->setPosition(point + Vec2{-100, -50});
  if (!knifeTipCollider->meets(*antisepticLine)) return;

  step = Step::Cut;
  TapSound();
  // Ends this drag although the finger is still down. The cut begins only with a new touch on the
  // knife, which lets grabKnife() measure a fresh offset.
  letGo();
  knifeInUse->setPosition(kKnifeOnLine);
  knifeInUse->setZ(21);
  awaitCut();
}

void Ps_lips_File::awaitCut() {
  // With the knife at x = 464 this is {30, 0}, so the hint slides from 320 to 460.
  const Vec2 cut{knifeInUse->position().x - kKnifeOnLine.x, 0};
  hints->OneWayHintAnimation(0, kCutFrom + cut, kCutTo + cut);
}

void Ps_lips_File::releaseKnife() {
  letGo();
  knifeInUse->setPosition(kParked);
  knifeIcon->show();
  enableTool(knifeIcon);
  panelHand->show();
}

void Ps_lips_File::grabKnife(Vec2 point) {
  toolHeld = true;
  // With the knife at 434 and the finger at 420 this is 14, so a finger at 450 moves the knife to
  // 464 without a jump.
  grabOffset = knifeInUse->position().x - point.x;
}

void Ps_lips_File::cut(Vec2 point) {
  const float x = point.x + grabOffset;
  // The cut never closes again: a finger that moves back is ignored.
  if (x < knifeInUse->position().x) return;

  hints->HideHint();
  playGated("knife cut.mp3", kToolSoundTime);
  knifeInUse->setPosition({x, knifeInUse->position().y});
  // A knife at 464 gives 64 / 1.2, or about 53 per cent. The bar starts well above zero, as the
  // knife is put down 34 points past kCutStartX.
  cutBar->setPercentage(static_cast<float>((x - kCutStartX) / kPointsPerPercent));
  if (cutBar->percentage() >= kLongEnough) finishCut();
}

void Ps_lips_File::finishCut() {
  step = Step::SyringeToBottle;
  letGo();
  cutBar->setPercentage(100);
  markerLine->hide();
  // Both lines go, but cutBar must stay, since the syringe is aimed at it and lip_animation()
  // moves it.
  antisepticLine->hide();
  knifeInUse->setPosition(kParked);
  knifeIcon->setPosition(onHighPanel(485, 230));
  knifeIcon->show();
  dimTool(knifeIcon, kDimmed);
  enableTool(injectionIcon);
  panelHand->pointFrom(onHighPanel(650, 335));
  completeStep(kCutOpen, kLowerLipBurst);
}

}  // namespace dornquill
