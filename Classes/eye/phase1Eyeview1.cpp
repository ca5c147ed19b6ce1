/*
 * Prepares the eyelid in four tool steps, wiping, injecting, marking and covering, and then has
 * the lamp pulled over to lead into phase1Eye_view2. The constants describe the tools, panel and
 * lamp to PreparationScene, and the methods override its hooks with what is special to this eye.
 * Contact is mostly judged by hidden target sprites that the constructor places and later steps
 * move. The pencil alone needs several strokes' worth of state: toolState tells whether it is
 * drawing, and markPoint how far it has come.
 */
#include "eye/phase1Eyeview1.h"

#include <cmath>

#include "widgets/SoundAction.h"

namespace dornquill {
namespace {

constexpr int kHintsZ = 200;
constexpr int kLampHintsZ = 1002;
constexpr Vec2 kEye{495, 631};
constexpr Vec2 kReward{488, 630};

// Designated initializers must keep the order in which PreparationTool declares its members, and a
// member left out takes its default, as .usedIcon does in the other three tools.
constexpr PreparationTool kTissue{
    .icon = "p1tissueBox.png",
    .place = onPanel(116, 196),
    .usedIcon = "p1tissueBoxEmpty.png",
    .hand = onPanel(138, 310),
    .prompt = "TIME TO CLEAN THE EYE LID .mp3",
    .carried = "p1tissueBig.png",
    .ring = {478, 650},
    .ringWait = 0.1f,
    .reward = kReward,
    .rewardWait = 0.3f,
};
constexpr TissueWipe kWipe{.start = {507, 591}, .strokes = {-70, 70, -80, 50}, .sound = "tissue rub.mp3"};

constexpr PreparationTool kSyringe{
    .icon = "p1syringe.png",
    .place = onPanel(283, 200),
    .hand = onPanel(320, 300),
    .prompt = "TIME FOR THE INJECTION .mp3",
    .carried = "p1syringe_3.png",
    .fromFinger = {50, 120},
    .ring = {468, 650},
    .ringWait = 0.1f,
    .reward = kReward,
    .rewardWait = 0.3f,
};
// The needle's tip is tracked apart from the syringe: a finger at (408, 450) puts it at (468,
// 650), the point given for the syringe's ring.
constexpr Vec2 kNeedleFromFinger{60, 200};
constexpr Vec2 kPlacedSyringe{456, 550};
constexpr Vec2 kPlunger{454.7f, 471.8f};

constexpr PreparationTool kPencil{
    .icon = "p1pencil_icon.png",
    .place = onPanel(457, 222),
    .hand = onPanel(473, 400),
    .prompt = "MARK IT PROPERLY .mp3",
    .fromFinger = {0, 37},
    .ring = {468, 650},
    .ringWait = 0.1f,
    .reward = kReward,
    .rewardWait = 0.3f,
};
constexpr Vec2 kPencilOnLine{460, 710};
constexpr float kLineEntryX = 440;  ///< the finger must be right of this for the pencil to land
constexpr float kLineZeroX = 425;
// A finger at x = 500 gives 75 / 1.54, rounded down to 48 percent. At 510 it gives 85 / 1.54, or
// 55, which is enough to finish the line.
constexpr float kPointsPerPercent = 1.54f;
constexpr float kMarkedPercentage = 55;
constexpr Vec2 kStrokeFrom{443, 628};
constexpr Vec2 kStrokeTo{540, 640};

constexpr PreparationTool kCloth{
    .icon = "p1towel_icon.png",
    .place = onPanel(653, 195),
    .hand = onPanel(680, 330),
    .prompt = "PUT THE CLOTH .mp3",
    .fromFinger = {0, 100},
    .ring = {458, 630},
    .reward = kReward,
};

constexpr PreparationPanel kPanel{
    .picture = "shalf.png", .place = onPanel(383, 178), .tools = {kTissue, kSyringe, kPencil, kCloth}};

constexpr SurgicalLamp kLamp{
    .unlit = "p1light_off.png",
    .lit = "p1light_on.png",
    .place = {743, 652},
    .armJoint = {398, 250},
    .waitingOpacity = kOpaque,
    .hand = onPanel(598.67f, 743.61f),
    .handRotation = 130,
    .slideFrom = {624.6f, 764.65f},
    .slideTo = {376.06f, 536.85f},
};
constexpr Vec2 kLampGrab{743, 667};
constexpr Vec2 kReleasedLampGrab{663, 667};
constexpr Vec2 kLampTarget{300, 651};
constexpr float kLampLeftmostX = 500;

}  // namespace

phase1Eyeview1::phase1Eyeview1() : PreparationScene(SceneId::phase1Eyeview1, kEyeView, {.hints = kHintsZ}) {
  addPatient();
  addBoard(500);
  addBackground("backgrounds.png");
  addLevelButton();
  addNextButton(SceneId::Phase2_Face);

  addPanel(kPanel);
  // Comes after addPanel, which is given the tools that toolOf looks up.
  toolOf(Step::Syringe)->setRotation(-120);
  addFaceCloth("towel_face.png", {400, 637}, 2);
  addLamp(kLamp);
  markBar = createBar(this, "p1_line_3.png", Reveal::FromLeft, {463, 644}, 10);
  markBar->setRotation(-15);
  markBar->setScale(0.9f);
  addPanelHand(kTissue.hand, PanelHand::kWideBobRotation, PanelHand::kWideBob, 20);
  CreateHint(numbered("phase1_view1_hint%d.png", 1, 4), 400);

  // Serves the tissue and the cloth here at the eye, until grabLamp moves it to where the lamp has
  // to reach.
  eyeTarget = createHiddenTarget(this, kEye);
  needleTip = createHiddenTarget(this);
  lineStart = createHiddenTarget(this, {438, 634});
  // Never shown: only its box is used, as the grip that lampGrip returns.
  lampGrab = createSprite(this, kLamp.lit, kLampGrab);
  lampGrab->hide();

  run(SoundAction::create("NEED TO DO A PLASTIC SURGERY.mp3", 3.5f));
  EnableKeyBack();
}

void phase1Eyeview1::pickTool() {
  PreparationScene::pickTool();
  if (step == Step::Tissue) return show_UI();
  putHintsUnderTool();
  // kPencil and kCloth name no carried picture, so the picture for the hand is set here.
  if (step == Step::Marker) tool()->setPicture("p1pencil.png");
  if (step == Step::Cloth) tool()->setPicture("lipsPanelTowel_move.png");
}

bool phase1Eyeview1::staysInHand(Vec2 point) const {
  // A pencil that is not under the finger stays where it lies, in hand for the next drag. The other tools go back.
  return step == Step::Marker && !tool()->contains(point);
}

void phase1Eyeview1::letGo() {
  PreparationScene::letGo();
  if (step == Step::Tissue) patient->Normal_Expression();
  // Comes after the base class's part, so that the sleeping face is the last one set.
  if (step >= Step::Marker) keepAsleep();
}

// Tissue

void phase1Eyeview1::dragTissue() {
  // Hidden during the drag and shown again on contact, or by pickTool at the next pick.
  hide_UI();
  HintAnimation::StopScalingEffect(icon());
  icon()->setPicture(kTissue.usedIcon);
  if (!tool()->meets(*eyeTarget)) return;
  show_UI();
  wipe(kWipe);
}

void phase1Eyeview1::Tissue_use_over() {
  audio().stopAllEffects();
  finishStep();
}

// Syringe

void phase1Eyeview1::dragSyringe(Vec2 point) {
  icon()->hide();
  needleTip->setPosition(point + kNeedleFromFinger);
  if (!needleTip->meets(hints->ringBox())) return;
  // Undoes putHintsUnderTool from the pick, so that the hints are no longer tied to a place under
  // the syringe.
  hints->setZ(kHintsZ);
  placeSyringe(kPlacedSyringe, kPlunger);
  audio().playEffect("injection put on eye.mp3");
}

void phase1Eyeview1::tapSyringe() {
  promptOnce("AW THAT'S PAINFUL .mp3", Hush::Nothing);
}

void phase1Eyeview1::syringe() {
  // The frames run down from 3, the picture in which the syringe is carried, to 0.
  inject(numbered("p1syringe_%d.png", 3, 0));
  audio().playEffect("injection.mp3");
}

// Marker

void phase1Eyeview1::dragMarker(Vec2 point) {
  tool()->setZ(kPanel.carriedZ);
  // Both the finger and the pencil must have arrived. The same point then draws at once, without
  // waiting for another move.
  if (!isAtLineStart(point)) return;
  toolState = ToolState::Drawing;
  tool()->setRotation(180);
  hints->HideRoundHint();
  drawStroke(point);
}

bool phase1Eyeview1::isAtLineStart(Vec2 point) const {
  return point.x > kLineEntryX && tool()->meets(*lineStart);
}

void phase1Eyeview1::beginStroke(Vec2 point) {
  // The sliding hand starts at the head of the line, wherever the pencil has been left.
  if (!tool()->contains(point) && !lineStart->contains(point)) return;
  toolState = ToolState::Drawing;
  hints->HideHint();
  HintAnimation::ToolPut(tool());
  putHintsUnderTool();
}

void phase1Eyeview1::drawStroke(Vec2 point) {
  // Only moves to the right count, so going back neither shortens the line nor moves the pencil.
  if (point.x < markPoint.x) return;
  carryTo(point);
  if (isAtLineStart(point)) tool()->setPosition(kPencilOnLine);
  // Off the bar, or away from the finger, the pencil still follows but draws nothing, and
  // markPoint stays where it was.
  if (!tool()->meets(*markBar) || !tool()->contains(point)) return;

  playGated("pencil mark .mp3", 0.5f);
  markPoint = point;
  markBar->setPercentage(std::floor(std::abs(point.x - kLineZeroX) / kPointsPerPercent));
  // The height is fixed, so the pencil glides along the line however the finger wavers.
  tool()->setPosition({point.x + 8, kPencilOnLine.y});
  if (markBar->percentage() < kMarkedPercentage) return;

  // The rest of the line fills in by itself once the stroke is just over half way.
  markBar->setPercentage(100);
  audio().stopAllEffects();
  finishStep();
  keepAsleep();
}

void phase1Eyeview1::endStroke() {
  // The bar and markPoint are left alone, so a stroke taken up again continues from the part
  // already drawn.
  toolState = ToolState::Placed;
  hints->OneWayHintAnimation(0, kStrokeFrom, kStrokeTo);
}

// Cloth

void phase1Eyeview1::dragCloth() {
  HintAnimation::StopScalingEffect(tool());
  tool()->setZ(kPanel.carriedZ);
  if (!tool()->meets(*eyeTarget)) return;
  panelHand->setBob({.offset = {20, 0}});
  coverFace();
  iconOf(Step::Cloth)->hide();
  promptOnce(kLampPrompt);
  keepAsleep();
}

// Lamp

void phase1Eyeview1::grabLamp() {
  PreparationScene::grabLamp();
  hide_UI();
  audio().playEffect("LIGHT.mp3");
  hints->setZ(kLampHintsZ);
  // From now on the target belongs to the lamp. The tissue and the cloth, which tested it at the
  // eye, must be done by then.
  eyeTarget->setPosition(kLampTarget);
}

void phase1Eyeview1::dragLamp(Vec2 point) {
  // The lamp is not placed left of x = 500 while its target is at 300, so contact depends on how
  // far the two boxes extend. A narrower lamp picture could make the scene impossible to leave.
  if (point.x < kLampLeftmostX) return;
  lamp->setPosition({point.x, kLamp.place.y});
  lamp->setZ(kPanel.carriedZ);
  if (!lamp->meets(*eyeTarget)) return;
  hints->HideHint();
  leaveFor(SceneId::phase1Eye_view2, crossFade(0.5f), 1.0f);
}

void phase1Eyeview1::releaseLamp() {
  PreparationScene::releaseLamp();
  show_UI();
  // The grip does not follow the lamp. After a release it sits at this fixed place, 80 points left
  // of where it began.
  lampGrab->setPosition(kReleasedLampGrab);
  // dragLamp has raised the lamp, which would otherwise cover the hand.
  panelHand->setZ(lamp->z() + 1);
}

}  // namespace dornquill
