/*
 * Runs the closing eyelid scene as five steps in a fixed order: antiseptic, laser, cream, cutting
 * the old lashes and placing the new ones. Picking a tool from the panel sets held, and while it
 * is set each move goes to the drag method of the current step. A drag that reaches its goal leads
 * to finishStep, which advances step and clears held and stroke, so the rest of that finger's
 * travel and its lift are handled under the next step. The cut plays as a timed animation with
 * input locked, and placing the lashes schedules the end of the level.
 */
#include "eye/phase1Eye_view2.h"

namespace dornquill {
namespace {

constexpr int kDimmed = 150;
constexpr int kHeldZ = 100;

constexpr Vec2 kCottonHome = onPanel(88, 200);

// One centre for the antiseptic line and the laser and cream bars, so that the three lie on top of
// one another.
constexpr Vec2 kEyelid{381, 604};
constexpr Vec2 kRewardSpot{371, 546};

// Where each tool takes effect.
constexpr Rect kRubBand{144, 520, 478, 70};
constexpr Rect kCutStart = Rect::around({586, 579}, {44, 44});
constexpr Rect kLashZone{139, 594, 768, 1024};

// Each rub makes the antiseptic a little more opaque, and the one after it is nearly so finishes the step.
constexpr int kOpacityPerRub = 2;
constexpr int kNearlyOpaque = 240;

// Added to the finger's point for the scissors and the lashes. Their targets are then tested
// against the sprite, not the finger.
constexpr Vec2 kAboveFinger{0, 70};

/// Where the finger moves and lifts, for those who place things in the scene.
void logTouch(Vec2 point) {
  logInfo(" POSX --> %3.0f , POSY-->%3.0f  ", point.x, point.y);
}

}  // namespace

phase1Eye_view2::phase1Eye_view2() : SurgeryScene(SceneId::phase1Eye_view2, kEyeView, {.hints = 500}) {
  addBoard(2001);
  addBackground("towel_face_ipad.png");
  addLevelButton();
  nextButton = addNextButton(SceneId::Phase2_Face);
  buildPanel();
  buildEye();
  buildTools();
  addPanelHand(onPanel(100, 300), PanelHand::kWideBobRotation, PanelHand::kWideBob, 2000);
  CreateHint(numbered("phase1_view2_hint%d.png", 1, 5), 400);
  takeAnyKeyAsBack();
  EnableKeyBack();
}

void phase1Eye_view2::buildPanel() {
  createSprite(this, "shalf.png", onPanel(383, 178));
  cottonIcon = createSprite(this, "p1cotton.png", kCottonHome);
  laserIcon = createSprite(this, "laser_icon.png", onPanel(208, 210));
  creamIcon = createSprite(this, "p1ointment_icon.png", kCreamHome);
  scissorsIcon = createSprite(this, "scissors_icon.png", onPanel(480, 200));
  lashBox = createSprite(this, "eye-lash-box.png", onPanel(660, 191));
  enableTool(cottonIcon);
  for (Sprite* icon : {laserIcon, creamIcon, scissorsIcon, lashBox}) dimTool(icon, kDimmed);
  popIn({cottonIcon, laserIcon, creamIcon, scissorsIcon, lashBox});
}

void phase1Eye_view2::buildEye() {
  eyelashes = createSprite(this, "eyelash1.png", {435, 548});
  injuryLine = createSprite(this, "p1_big_line.png", {381, 611});
  antisepticLine = createSprite(this, "p1_cotton_line.png", kEyelid);
  // Starts invisible. dragCotton reads this opacity back as its measure of progress, so changing
  // it elsewhere would shorten or lengthen the cotton step.
  antisepticLine->setOpacity(0);
  laserBar = createBar(this, "laser_injuries.png", Reveal::FromLeft, kEyelid);
  creamBar = createBar(this, "p1_ointment_line.png", Reveal::FromLeft, kEyelid);
}

void phase1Eye_view2::buildTools() {
  laser = createSprite(this, "laser.png", kParked);
  laser->setAnchor({0.5f, 0.8f});
  // A child of the laser, so it follows the laser about and its position is in the laser's own
  // coordinates.
  createSprite(laser, "laserlight2.png", {-23, 890})->setRotation(-60);
  laserTip = createHiddenTarget(this);
  scissors = createSprite(this, "scissors_00.png", kParked);
  scissors->setAnchor({1, 0.5f});
  newLashes = createSprite(this, "eyelash2.png", kParked);
}

// The finger

void phase1Eye_view2::onTouchDown(Vec2 point) {
  if (picks(cottonIcon, point)) {
    pickCotton();
  } else if (picks(laserIcon, point)) {
    pickLaser();
  } else if (laser->contains(point)) {
    // Takes up a laser that is already out of the panel. pickUp is skipped, so held must be set
    // here, and the prompt and badge are not started again.
    held = true;
    stroke = Stroke::Drawing;
  } else if (picks(creamIcon, point)) {
    pickCream();
  } else if (picks(scissorsIcon, point)) {
    pickScissors();
  } else if (picks(lashBox, point)) {
    pickLashes();
  }
}

void phase1Eye_view2::onTouchesMoved(Vec2 point) {
  logTouch(point);
  // finishStep clears held while the finger may still be down. Without this check that same finger
  // would go on to drag the next tool before it had been picked.
  if (!held) return;
  switch (step) {
    case Step::Cotton: return dragCotton(point);
    case Step::Laser: return dragLaser(point);
    case Step::Cream: return dragCream(point);
    case Step::Scissors: return dragScissors(point);
    case Step::Lashes: return dragLashes(point);
    case Step::Done: return;
  }
}

void phase1Eye_view2::onTouchesEnded(Vec2 point) {
  logTouch(point);
  // Cleared before the release methods run, because releaseLashes may set it again to keep the
  // lashes in hand.
  const bool wasHeld = std::exchange(held, false);
  // The cotton goes home before the test below, which would otherwise look for it where it was
  // dropped and not at its place in the panel.
  if (step == Step::Cotton) releaseCotton();
  // Before the step's own release, which may bring its hint back.
  if (cottonIcon->contains(point) && !keepsLashHints(point, wasHeld)) releaseOnCotton();
  switch (step) {
    case Step::Cotton:
    case Step::Done: return;
    case Step::Laser: return releaseLaser(wasHeld);
    case Step::Cream: return releaseCream();
    case Step::Scissors: return releaseScissors();
    case Step::Lashes: return releaseLashes(point, wasHeld);
  }
}

void phase1Eye_view2::releaseOnCotton() {
  // finishCotton dims the icon, so full opacity means that the antiseptic is still to be applied.
  if (cottonIcon->opacity() == kOpaque) {
    enableTool(cottonIcon);
    panelHand->pointFrom(onPanel(90, 280));
  }
  returnCotton();
  hideHints();
}

void phase1Eye_view2::pickUp(std::string_view prompt) {
  held = true;
  panelHand->hide();
  TapSound();
  promptOnce(prompt, Hush::Nothing);
  // The badges count from 1 but the steps from 5: Scissors is 8, so it shows badge 8 - 5 + 1 = 4.
  ShowCorHint(static_cast<int>(step) - static_cast<int>(Step::Cotton) + 1);
}

void phase1Eye_view2::carry(Sprite* tool, Vec2 position) {
  tool->setPosition(position);
  tool->setZ(kHeldZ);
}

void phase1Eye_view2::putBack() {
  panelHand->show();
  hideHints();
}

void phase1Eye_view2::hideHints() {
  HideCorHint();
  hints->HideHint();
}

void phase1Eye_view2::finishStep(float rewardWait) {
  hideHints();
  // Needs the number of the step just done, so it comes before the increment. After Lashes the
  // step becomes Done, under which no drag or release method runs.
  completeStep(static_cast<int>(step), kRewardSpot, rewardWait);
  step = static_cast<Step>(static_cast<int>(step) + 1);
  held = false;
  stroke = Stroke::OffTheLine;
}

// The cotton rubs antiseptic on.

void phase1Eye_view2::pickCotton() {
  cottonIcon->setPicture("p1cotton_use.png");
  pickUp("USE THE ANTISEPTIC SOLUTION .mp3");
  HintAnimation::ToolPut(cottonIcon);
  hints->TwoWayHintAnimation(0, Vec2{139, 547} + HintAnimation::kHandOffset,
                             Vec2{656, 612} + HintAnimation::kHandOffset);
}

void phase1Eye_view2::dragCotton(Vec2 point) {
  carry(cottonIcon, point + Vec2{0, 50});
  // The finger has to be in the band, not the cotton, which rides 50 points higher.
  if (!kRubBand.contains(point)) return;
  hints->HideHint();
  // From 0, 120 moves inside the band at 2 each bring the opacity to 240, and the 121st finishes
  // the step.
  if (antisepticLine->opacity() >= kNearlyOpaque) return finishCotton();
  antisepticLine->setOpacity(antisepticLine->opacity() + kOpacityPerRub);
  playGated("cotton rub.mp3", kGateTime);
}

void phase1Eye_view2::releaseCotton() {
  returnCotton();
  putBack();
}

void phase1Eye_view2::returnCotton() {
  cottonIcon->setPicture("p1cotton.png");
  cottonIcon->setPosition(kCottonHome);
  // carry has raised the icon to kHeldZ, and moving it home does not lower it.
  cottonIcon->setZ(kReturnedZ);
}

void phase1Eye_view2::finishCotton() {
  audio().stopAllEffects();
  antisepticLine->setOpacity(kOpaque);
  // finishStep moves on to the laser, so the coming lift no longer reaches releaseCotton and the
  // icon has to be sent home here.
  returnCotton();
  dimTool(cottonIcon, kDimmed);
  enableTool(laserIcon);
  panelHand->pointFrom(onPanel(210, 300));
  finishStep();
}

// The scissors trim the old lashes.

void phase1Eye_view2::pickScissors() {
  pickUp("CUT IT CAREFULLY .mp3");
  hints->RoundHint({582, 532}, 0.1f);
  HintAnimation::ToolPut(scissors);
}

void phase1Eye_view2::dragScissors(Vec2 point) {
  scissorsIcon->hide();
  carry(scissors, point + kAboveFinger);
  if (scissors->meets(kCutStart)) scissor_animation();
}

void phase1Eye_view2::releaseScissors() {
  scissors->setPosition(kParked);
  scissorsIcon->show();
  putBack();
}

void phase1Eye_view2::scissor_animation() {
  // held is still true and the step still Scissors, so further moves would drag the scissors out
  // of the animation and start it again. viewPanelScissor unlocks.
  lockInput();
  hints->HideRoundHint();
  playLoop("scissor.mp3");
  fallingLashes = addChild(ParticleSystem::create("Eyebrow_fall.plist"), 50);
  fallingLashes->setPosition({433, 472});
  fallingLashes->setScale(1.25f);

  ActionPtr snips = repeat(4, animate(*scissors, {"scissors_01.png", "scissors_00.png"}, 0.3f));
  scissors->setPosition({630, 395});
  // The scissors travel for 2.5 seconds, the sound stops at 2.8, and viewPanelScissor follows at
  // 3.0. Lengthening the cut means moving the two later times as well.
  scissors->run(sequence(together(moveTo(2.5f, {300, 485}), std::move(snips)), place(kParked)));
  run(after(2.8f, stopSound));
  scheduleOnce(3.0f, &phase1Eye_view2::viewPanelScissor);
}

void phase1Eye_view2::viewPanelScissor() {
  unlockInput();
  fallingLashes->setPosition(kParked);
  eyelashes->setPicture("eyelash2.png");
  scissorsIcon->show();
  dimTool(scissorsIcon, kDimmed);
  lashBox->setOpacity(kOpaque);
  panelHand->pointFrom(onPanel(670, 310));
  finishStep(0.1f);
}

// The new lashes go on.

void phase1Eye_view2::pickLashes() {
  pickUp("PLACE THE MASCARA .mp3");
  HintAnimation::ToolPut(newLashes);
  hints->RoundHint({403, 544}, 0.1f);
}

void phase1Eye_view2::dragLashes(Vec2 point) {
  // Kept for releaseLashes, which compares it with the point of the lift.
  lashesMovedAt = point;
  carry(newLashes, point + kAboveFinger);
  if (newLashes->meets(kLashZone)) finishLashes();
}

void phase1Eye_view2::releaseLashes(Vec2 point, bool wasHeld) {
  if (!wasHeld) return;
  // The match is exact: lashes last moved at (300, 500) go back if the finger lifts there, but
  // stay in hand if it lifts at (301, 500).
  if (point == lashesMovedAt) {
    newLashes->setPosition(kParked);
    lashesMovedAt = kLashesHome;
    return putBack();
  }
  // The badge and the ring stay, and the next drag, wherever it starts, carries the lashes on.
  held = true;
  // kLashesHome doubles as the mark for lashes that have not moved since they were picked.
  if (lashesMovedAt == kLashesHome) panelHand->show();
  if (!newLashes->contains(point)) return;
  show_UI();
  newLashes->setPosition(kParked);
}

// Must be asked before releaseLashes, which may reset lashesMovedAt.
bool phase1Eye_view2::keepsLashHints(Vec2 point, bool wasHeld) const {
  return step == Step::Lashes && wasHeld && point != lashesMovedAt && lashesMovedAt != kLashesHome;
}

void phase1Eye_view2::finishLashes() {
  panelHand->hide();  // There is nothing left to take from the panel.
  audio().playEffect("eye lash select.mp3");
  audio().playEffect("WOW MY EYES LOOK BEAUTIFUL .mp3");
  newLashes->setPosition(kParked);
  eyelashes->setPicture("eyelash3.png");
  dimTool(lashBox, kDimmed);
  finishStep();
  scheduleOnce(3.0f, &phase1Eye_view2::game_complete);
}

}  // namespace dornquill
