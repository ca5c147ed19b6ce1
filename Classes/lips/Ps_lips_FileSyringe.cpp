// The syringe: it is filled at the bottle and emptied into the cut.

#include "lips/Ps_lips_File.h"
#include "widgets/SoundAction.h"

namespace dornquill {
namespace {

constexpr Vec2 kBottle{115, 590};
constexpr Vec2 kBottleCap{170, 555};

constexpr std::string_view kSyringeFrames = "lipsInjectionUse%d.png";
// The frames run from full to empty, so filling plays them backwards, 4 to 1, and injecting plays
// them 1 to 4.
constexpr int kFullFrame = 1;
constexpr int kEmptyFrame = 4;
constexpr float kSyringeFrameTime = 0.2f;
// Longer than the four frames, which take 0.8 s, so the syringe rests for a moment before it is
// put away.
constexpr float kSyringeTime = 1.4f;

}  // namespace

void Ps_lips_File::createSyringe() {
  creamPicture = createSprite(this, "injury_cream.png", {392, 497}, 10000);
  // Scaled to nothing until lip_animation() lets it grow.
  creamPicture->setScale(0);
  bottle = createSprite(this, "lipsZoomBottel.png", kBottle, 50);
  bottle->hide();
  syringe = createSprite(this, numbered(kSyringeFrames, kEmptyFrame), kParked, 51);
  // Flipped both ways for the bottle. dragSyringeToCut() turns it back when it reaches the cut.
  syringe->setFlippedX(true);
  syringe->setFlippedY(true);
  syringeCollider = createHiddenTarget(this);
}

void Ps_lips_File::pickEmptySyringe() {
  promptOnce("TIME FOR THE INJECTION .mp3");
  takeTool();
  bottle->show();
  hints->RoundHint({168, 557}, 0);
  ShowCorHint(kFillBadge);
}

void Ps_lips_File::pickFullSyringe() {
  takeTool();
  promptOnce("GIVE THE INJECTION .mp3", Hush::Nothing);
  hints->RoundHint(kLowerLipRing, 0);
  hide_UI();
}

void Ps_lips_File::carrySyringe(Vec2 point, Vec2 tipOffset) {
  injectionIcon->hide();
  syringe->setPosition(point + kAboveFinger);
  // The collider is not tied to the syringe's picture, so it has to be moved along here. Each drag
  // passes its own offset for the tip.
  syringeCollider->setPosition(point + tipOffset);
}

void Ps_lips_File::dragSyringeToBottle(Vec2 point) {
  carrySyringe(point, {-80, 110});
  // The tip must cover one point, the cap. A finger at {250, 445} brings it to {170, 555}.
  if (!syringeCollider->contains(kBottleCap)) return;

  step = Step::TapToFill;
  TapSound();
  // Clears toolHeld, so lifting the finger does not send the syringe back to the panel. A tap on
  // it comes next.
  letGo();
  syringe->setPosition({245, 495});
  hints->RoundHint({280, 470}, 0);
}

void Ps_lips_File::dragSyringeToCut(Vec2 point) {
  carrySyringe(point, {-75, 115});
  if (!syringeCollider->meets(*cutBar)) return;

  step = Step::TapToInject;
  TapSound();
  letGo();
  syringe->setPosition({272, 561});
  syringe->setFlippedX(false);
  syringe->setFlippedY(false);
  syringe->setZ(60);
  // Ticked off as the syringe reaches the cut, before the tap that empties it.
  tickOff(kInjected);
  board->Board_Tool_Complete_Action();
  hints->RoundHint({226, 587}, 0);
}

// Serves both trips of the syringe. The step stays as it is, so the same trip can be tried again.
void Ps_lips_File::releaseSyringe() {
  letGo();
  syringe->setPosition(kParked);
  injectionIcon->show();
  panelHand->show();
}

void Ps_lips_File::returnSyringe(std::string_view picture, Vec2 position, float rotation) {
  syringe->setPosition(kParked);
  injectionIcon->setPicture(picture);
  injectionIcon->setPosition(position);
  injectionIcon->setRotation(rotation);
  injectionIcon->show();
}

void Ps_lips_File::syringe1_animation() {
  // Set first, so that a second tap cannot start the filling again.
  step = Step::Filling;
  hints->HideHint();
  run(sequence(delay(0.2f), SoundAction::create("injection.mp3", 0.39f)));
  syringe->run(animate(*syringe, numbered(kSyringeFrames, kEmptyFrame, kFullFrame), kSyringeFrameTime));
  scheduleOnce(kSyringeTime, &Ps_lips_File::release_syringe1);
}

void Ps_lips_File::release_syringe1() {
  // The same icon can be picked once more, now with the full syringe's picture, and leads to
  // pickFullSyringe().
  step = Step::SyringeToCut;
  reward(kBottle);
  bottle->hide();
  returnSyringe(numbered(kSyringeFrames, kFullFrame), onHighPanel(590, 245), 155);
  panelHand->show();
}

void Ps_lips_File::syringe2_animation() {
  step = Step::Injecting;
  hints->HideHint();
  audio().playEffect("injection.mp3");
  syringe->run(animate(*syringe, numbered(kSyringeFrames, kFullFrame, kEmptyFrame), kSyringeFrameTime));
  lip_animation();
  scheduleOnce(kSyringeTime, &Ps_lips_File::release_syringe2);
}

void Ps_lips_File::lip_animation() {
  lipsPicture->run(animate(*lipsPicture, numbered(kLipsFrames, 1, 3), 0.3f));
  // The cream and the cut move to the same point in the same time, so they stay together while the
  // lip swells. PS_File_2 draws its wound and cream at that point too. The 0.9 s end before
  // release_syringe2() comes at 1.4 s.
  creamPicture->run(together(scaleTo(0.5f, 1), moveTo(0.9f, kCutOnFullLips)));
  cutBar->run(moveTo(0.9f, kCutOnFullLips));
}

void Ps_lips_File::release_syringe2() {
  reward({365, 525});
  promptOnce("AW THAT'S PAINFUL .mp3");
  returnSyringe(kSyringeIconPicture, onHighPanel(600, 235), 0);
  dimTool(injectionIcon, kDimmed);
  // The step is still Injecting, so no touch is answered before the scene changes.
  scheduleOnce(0.5f, &Ps_lips_File::view_change);
}

void Ps_lips_File::view_change() {
  leaveFor(SceneId::PS_File_2, crossFade(0.5f));
}

}  // namespace dornquill
