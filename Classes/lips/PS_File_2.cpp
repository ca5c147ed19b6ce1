/*
 * Drives the stitching and bandaging by one variable, toolState, which the three touch handlers
 * read to decide which step gets the finger. The needle is dragged from the panel to the wound,
 * and from then on each tap on it makes one stitch: Stiche() turns the needle, and a timer calls
 * StichComplete() to bring the pictures up to date. The last stitch opens the bandage step, and a
 * bandage that meets the wound ends the level after a delay. A tool let go too early goes back to
 * the panel.
 */
#include "lips/PS_File_2.h"

#include <array>

namespace dornquill {
namespace {

enum Badge { kNeedleBadge = 1, kBandageBadge };
enum ChecklistEntry { kStitched = 8, kBandaged = 9 };

// Both tables below have one entry more than this, for the wound before the first stitch, so
// stitchCount can index them from 0 to 4. A table with too few entries would still compile and end
// in zeros.
constexpr int kStitches = 4;
/// Where the needle stands after each number of stitches.
constexpr std::array<Vec2, kStitches + 1> kStitchPoints{{{473, 470}, {450, 470}, {428, 470}, {406, 470}, {355, 470}}};
/// The filler is squeezed flat as the cut closes.
constexpr std::array<float, kStitches + 1> kCreamHeights{1, 0.8f, 0.6f, 0.4f, 0};
constexpr float kStitchTime = 0.5f;
constexpr float kSwing = 120;

constexpr std::string_view kWoundFrames = "lipsZoominjury%d.png";
constexpr std::string_view kBandagePicture = "lipsZoomBANDADGE.png";
constexpr Vec2 kBandageOnPanel{535, 206 - I5_Height};
constexpr int kOfferedBandageOpacity = 225;

}  // namespace

PS_File_2::PS_File_2() : LipsCloseUp(SceneId::PS_File_2, {.hints = 100, .particles = 100}, 50000) {
  CreateTool();
  CreateHint(numbered("lip_hint_%d.png", 6, 7), 400, {695, 850});
  addPanelHand(onHighPanel(330, 380), PanelHand::kSlightBobRotation, PanelHand::kSlightBob, 20);
}

void PS_File_2::CreateTool() {
  needleIcon = createSprite(this, "needleThread2.png", onHighPanel(295, 245), 1);
  enableTool(needleIcon);
  bandageIcon = createSprite(this, kBandagePicture, kBandageOnPanel, 12);
  bandageIcon->setOpacity(kDimmed);
  createSprite(this, "lipsZoomLips3.png", kLips, 1);
  woundPicture = createSprite(this, numbered(kWoundFrames, 1), kCutOnFullLips, 1);
  needleInUse = createSprite(this, "needleThread2Use.png", kParked, 1);
  creamPicture = createSprite(this, "lipsZoominjuryCream.png", kCutOnFullLips, 1);
}

// Touches

void PS_File_2::onTouchDown(Vec2 point) {
  if (toolState == ToolState::NeedleOnPanel && needleIcon->contains(point)) return pickNeedle(point);
  // StichComplete() comes from a timer as long as the needle's turn, so the state alone does not
  // prove that the turn is over. The needle is therefore asked as well.
  if (toolState == ToolState::NeedleOnWound && needleInUse->contains(point) && !needleInUse->isBusy()) return Stiche();
  if (toolState == ToolState::BandageOnPanel && bandageIcon->contains(point)) return pickBandage();
}

void PS_File_2::onTouchesMoved(Vec2 point) {
  if (toolState == ToolState::NeedleInHand) return dragNeedle(point);
  if (toolState == ToolState::BandageInHand) return dragBandage(point);
}

void PS_File_2::onTouchesEnded(Vec2 point) {
  logTouchEnd(point);
  // Once the needle has met the wound the state is no longer NeedleInHand, so lifting the finger
  // leaves it there.
  if (toolState == ToolState::NeedleInHand) return releaseNeedle();
  if (toolState == ToolState::BandageInHand) return releaseBandage();
}

void PS_File_2::pickTool(Sprite* icon, std::string_view prompt, int badge) {
  promptOnce(prompt);
  TapSound();
  panelHand->hide();
  HintAnimation::StopScalingEffect(icon);
  hints->RoundHint({397, 477}, 0);
  ShowCorHint(badge);
}

void PS_File_2::releaseTool(Sprite* icon) {
  panelHand->show();
  HintAnimation::setScalingEffect(icon);
  hints->HideRoundHint();
  HideCorHint();
}

// Needle

void PS_File_2::pickNeedle(Vec2 point) {
  toolState = ToolState::NeedleInHand;
  pickTool(needleIcon, "TAKE THE STITCHES .mp3", kNeedleBadge);
  needleInUse->setPosition(point);
}

void PS_File_2::dragNeedle(Vec2 point) {
  needleInUse->setPosition(point + kAboveFinger);
  if (!needleInUse->meets(*woundPicture)) return;

  TapSound();
  needleInUse->setPosition(kStitchPoints.front());
  hints->HideRoundHint();
  awaitStitch();
}

void PS_File_2::releaseNeedle() {
  // Reached only before the first stitch, so stitchCount is still 0 and nothing else has to be
  // undone.
  toolState = ToolState::NeedleOnPanel;
  releaseTool(needleIcon);
  needleInUse->setPosition(kParked);
}

void PS_File_2::awaitStitch() {
  toolState = ToolState::NeedleOnWound;
  // Before the first stitch the hint is at {473 + 40, 470 - 60} = {513, 410}, and it moves on with
  // the needle.
  hints->BlinkHint(kStitchPoints.at(stitchCount) + Vec2{40, -60});
}

void PS_File_2::Stiche() {
  // No touch handler answers to this state, so a second tap during the turn cannot count another
  // stitch.
  toolState = ToolState::Stitching;
  // Counted before the turn, so the count is already the index of the point where the needle
  // lands: the first tap gives 1 and {450, 470}.
  ++stitchCount;
  audio().playEffect("stitch down.mp3");
  const float swing = stitchCount % 2 == 1 ? -kSwing : kSwing;
  needleInUse->setZ(creamPicture->z() + 1);
  // The turn is undone in no time before the needle is placed, so the angles of the stitches do
  // not add up. Odd stitches turn by -120 and even ones by 120.
  needleInUse->run(sequence(rotateBy(kStitchTime, swing), rotateBy(0, -swing), place(kStitchPoints.at(stitchCount))));
  scheduleOnce(kStitchTime, &PS_File_2::StichComplete);
}

void PS_File_2::StichComplete() {
  // Wound frames count from 1 and stitches from 0. After the first stitch this shows frame 2, with
  // the cream at 0.8 of its height and the needle flipped; after the fourth, frame 5, no cream and
  // the needle upright again.
  woundPicture->setPicture(numbered(kWoundFrames, stitchCount + 1));
  creamPicture->setScaleY(kCreamHeights.at(stitchCount));
  needleInUse->setFlippedY(stitchCount % 2 == 1);
  if (stitchCount < kStitches) return awaitStitch();
  finishStitches();
}

void PS_File_2::finishStitches() {
  toolState = ToolState::BandageOnPanel;
  needleInUse->hide();
  dimTool(needleIcon, kDimmed);
  enableTool(bandageIcon);
  // Set after enableTool(), so this opacity is the one that stays.
  bandageIcon->setOpacity(kOfferedBandageOpacity);
  panelHand->pointFrom(onHighPanel(530, 310));
  hints->HideHint();
  // The badge has been up since the needle was picked, because dragNeedle() hides only the ring
  // and releaseTool() is not called for a needle that reached the wound.
  HideCorHint();
  completeStep(kStitched, {375, 530}, 0.2f);
}

// Bandage

void PS_File_2::pickBandage() {
  toolState = ToolState::BandageInHand;
  pickTool(bandageIcon, "PUT ON THE BANDADE .mp3", kBandageBadge);
  bandageIcon->setPicture("lipsZoomBANDADGE_move.png");
}

void PS_File_2::dragBandage(Vec2 point) {
  bandageIcon->setPosition(point + kAboveFinger);
  if (!bandageIcon->meets(*woundPicture)) return;

  // Done matches no branch of the touch handlers, so the bandage stays where it is put and the
  // lifted finger does not send it back.
  toolState = ToolState::Done;
  bandageIcon->setPosition({400, 478});
  hints->HideRoundHint();
  HideCorHint();
  audio().playEffect("bandage.mp3");
  completeStep(kBandaged, {393, 481}, 0.2f);
  audio().playEffect(dice().flipCoin() ? "WOW MY LIPS LOOKS AWESOME NOW .mp3" : "WOW THIS LOOKS AWESOME .mp3");
  scheduleOnce(2.4f, &PS_File_2::level_complete);
}

void PS_File_2::releaseBandage() {
  toolState = ToolState::BandageOnPanel;
  releaseTool(bandageIcon);
  bandageIcon->setPicture(kBandagePicture);
  bandageIcon->setPosition(kBandageOnPanel);
}

void PS_File_2::level_complete() {
  endLevel(nextButton);
}

}  // namespace dornquill
