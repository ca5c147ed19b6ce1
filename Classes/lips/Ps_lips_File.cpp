/*
 * Routes touches through the wax, cotton, scalpel and syringe steps. The variable step tells which
 * tool can be taken, and toolHeld whether the finger has it: a touch picks the tool, moves reach
 * it only while it is held, and lifting the finger puts it back. A tool that reaches its goal
 * moves step on or starts a timer that does. WaxSetting, Filling and Injecting match no branch
 * here, so touches do nothing until the timer fires.
 */
#include "lips/Ps_lips_File.h"

namespace dornquill {

Ps_lips_File::Ps_lips_File() : LipsCloseUp(SceneId::Ps_lips_File, {.hints = 100, .particles = 1000}, 5000) {
  createPanel();
  lipsPicture = createSprite(this, numbered(kLipsFrames, 1), kLips, 1);
  createUpperLip();
  createLowerLip();
  createSyringe();
  CreateHint(numbered("lip_hint_%d.png", 1, 4), 400);
  addPanelHand(onHighPanel(150, 400), PanelHand::kSlightBobRotation, PanelHand::kSlightBob, 2);
}

void Ps_lips_File::createPanel() {
  waxBox = createSprite(this, "lipsZoomWaxBox.png", onHighPanel(150, 245), 1);
  cottonIcon = createSprite(this, kCottonPicture, onHighPanel(305, 205), 1);
  knifeIcon = createSprite(this, "lipsZoomKnife.png", onHighPanel(455, 200), 1);
  injectionIcon = createSprite(this, kSyringeIconPicture, onHighPanel(650, 205), 1);
  for (Sprite* icon : {cottonIcon, knifeIcon, injectionIcon}) icon->setOpacity(kDimmed);
  popIn({waxBox, cottonIcon, knifeIcon, injectionIcon});
  enableTool(waxBox);
}

void Ps_lips_File::onTouchDown(Vec2 point) {
  if (step == Step::Wax && picks(waxBox, point)) return pickStrip();
  if (step == Step::Cotton && picks(cottonIcon, point)) return pickCotton();
  if (step == Step::PlaceKnife && picks(knifeIcon, point)) return pickKnife(point);
  if (step == Step::Cut && knifeInUse->contains(point)) return grabKnife(point);
  if (step == Step::SyringeToBottle && picks(injectionIcon, point)) return pickEmptySyringe();
  if (step == Step::TapToFill && syringe->contains(point)) return syringe1_animation();
  if (step == Step::SyringeToCut && picks(injectionIcon, point)) return pickFullSyringe();
  if (step == Step::TapToInject && syringe->contains(point)) return syringe2_animation();
}

void Ps_lips_File::onTouchesMoved(Vec2 point) {
  HintAnimation::StopScalingEffect(knifeIcon);
  // letGo() clears the flag as soon as a tool has done its work, so the remaining moves of the
  // same touch are ignored until a new one takes hold.
  if (!toolHeld) return;
  switch (step) {
    case Step::Wax: return dragStrip(point);
    case Step::Cotton: return dragCotton(point);
    case Step::PlaceKnife: return dragKnife(point);
    case Step::Cut: return cut(point);
    case Step::SyringeToBottle: return dragSyringeToBottle(point);
    case Step::SyringeToCut: return dragSyringeToCut(point);
    default: return;
  }
}

void Ps_lips_File::onTouchesEnded(Vec2 point) {
  // The knife let go of before it is on the line goes back unnoted.
  if (!toolHeld || step != Step::PlaceKnife) logTouchEnd(point);
  // A finger that holds nothing has nothing to put back, which also covers a tool that reached its
  // goal during this touch.
  if (!std::exchange(toolHeld, false)) return;
  switch (step) {
    case Step::Wax: putStripAway(); return offerStrip();
    case Step::Cotton: return releaseCotton();
    case Step::PlaceKnife: return releaseKnife();
    // The knife stays on the line, and the sliding hint starts again from where it stands.
    case Step::Cut: return awaitCut();
    case Step::SyringeToBottle:
    case Step::SyringeToCut: return releaseSyringe();
    default: return;
  }
}

void Ps_lips_File::takeTool() {
  toolHeld = true;
  panelHand->hide();
  TapSound();
}

void Ps_lips_File::letGo() {
  toolHeld = false;
  HideCorHint();
  // The left side's overlay is hints itself, so this also hides the rings at the lower lip and the
  // bottle.
  for (const Side& side : sides) side.overlay->HideRoundHint();
}

}  // namespace dornquill
