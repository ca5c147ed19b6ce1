/*
 * Prepares the nose with tissue, syringe, pencil and cloth, and finally the lamp, which leads to
 * Phase4_Nose2. The constant tables describe the tools to PreparationScene, and the overrides say
 * what each one does when dragged. Most drags do nothing more until the tool reaches its goal:
 * tissue, cloth and lamp are tested against the hidden noseTarget, the syringe against the point
 * kNose, and the pencil against its own bar.
 */
#include "nose/Phase4_Nose1.h"

#include <algorithm>

#include "widgets/SoundAction.h"

namespace dornquill {
namespace {

/// A place on or beside the patient, who lies higher on this table.
constexpr Vec2 raised(float x, float y) {
  // The patient is moved by the same amount, through raised(0, 0), so places given this way stay
  // aligned with the face.
  return {x, y + I5_Width * 1.5f};
}

constexpr Vec2 kNose = raised(385, 571);
constexpr int kStepsClearedOnEntry = 9;

constexpr PreparationTool kTissue{
    .icon = "p1tissueBox.png",
    .place = onPanel(117, 205),
    .usedIcon = "p1tissueBoxEmpty.png",
    .hand = onPanel(135, 285),
    .prompt = "WIPE THE NOSE PROPERLY .mp3",
    .carried = "p1tissueBig.png",
    .ring = kNose,
    .reward = Vec2{385, 550},
    .rewardWait = 0.3f,
};
constexpr TissueWipe kWipe{.start = raised(385, 515), .strokes = {-40, 80, -60, 50}, .sound = "tissue rubNew.mp3"};

constexpr PreparationTool kSyringe{
    .icon = "p1syringe.png",
    .place = onPanel(295, 198),
    .hand = onPanel(298, 290),
    .prompt = "GIVE AN INJECTION.mp3",
    .carried = "p1syringe_3.png",
    .ring = kNose,
    .reward = Vec2{385, 540},
    .rewardWait = 0.3f,
};
constexpr Vec2 kPlacedSyringe = raised(285, 620);
constexpr Vec2 kPlunger = raised(222, 655);

constexpr PreparationTool kPencil{
    .icon = "p1pencil_icon.png",
    .place = onPanel(449, 223),
    .hand = onPanel(498, 390),
    .prompt = "MARK IT WELL .mp3",
    .ring = raised(385, 641),
    .reward = Vec2{385, 571},
    .rewardWait = 0.3f,
};
/// Where the pencil stops after each stroke but the last, which ends the step.
constexpr std::array kPencilPath{raised(460, 640), raised(460, 600), raised(460, 550)};
// Three strokes add 60 percent; the move that ends the step sets the bar to 100 instead of adding.
constexpr float kPercentPerStroke = 20;
constexpr float kStrokePause = 0.7f;

constexpr PreparationTool kCloth{
    .icon = "p1towel_icon.png",
    .place = onPanel(654, 195),
    .hand = onPanel(680, 300),
    .prompt = "PUT ON THE CLOTH .mp3",
    .ring = kNose,
};

constexpr PreparationPanel kPanel{
    .picture = "phase2_panel.png", .place = onPanel(385, 177), .tools = {kTissue, kSyringe, kPencil, kCloth}};

constexpr SurgicalLamp kLamp{
    .unlit = "p1light_off.png",
    .lit = "p1light_on.png",
    .place = raised(743, 623),
    .armJoint = {398, 250},
    .hand = raised(690, 458),
    .slideFrom = raised(610, 761),
    .slideTo = raised(378, 555),
};
/// The lamp is taken by its head: the upper middle of its box, up from the centre.
constexpr Size kLampGrip{200, 100};
constexpr Vec2 kLampTarget{405, 651};
constexpr float kLampLeftmostX = 500;
constexpr Vec2 kArrivedLamp = raised(600, 569);

}  // namespace

Phase4_Nose1::Phase4_Nose1() : PreparationScene(SceneId::Phase4_Nose1, kNoseView, {.hints = 500}) {
  audio().playEffect("TIME FOR THE NOSE SURGERY.mp3");
  // Clears entries 1 to 9 and leaves entry 0 alone.
  std::fill_n(gameState.progress.Nose_Finish_Tool.begin() + 1, kStepsClearedOnEntry, false);

  addPatient();
  patient->setPosition(raised(0, 0));
  addBoard(500);
  addBackground("backgrounds.png");
  addLevelButton();
  addPrevButton(SceneId::Phase3_Lips1);
  addNextButton(SceneId::Popup_Conversion);
  addTools();
  CreateHint(numbered("phase4hint%d.png", 1, 4), 400);  // under the checklist, whose close button they would cover
  addPanelHand(kTissue.hand, PanelHand::kSlightBobRotation, PanelHand::kSlightBob, 5);

  takeAnyKeyAsBack();
  EnableKeyBack();
}

void Phase4_Nose1::addTools() {
  addPanel(kPanel);
  toolOf(Step::Syringe)->setFlippedX(true);
  toolOf(Step::Syringe)->setRotation(-120);
  // The middle of the left edge becomes the point that kPencilPath places and that the turn in
  // pickTool() pivots on.
  toolOf(Step::Marker)->setAnchor({0, 0.5f});
  // One above the bar's 10, so the pencil is drawn over its line.
  toolOf(Step::Marker)->setZ(11);
  addFaceCloth("p4towel_face.png", raised(384, 617), 2);
  addLamp(kLamp);
  pencilBar = createBar(this, "p4_line.png", Reveal::FromTop, raised(388, 605), 10);
  pencilBar->setScale(0.5f);
  noseTarget = createHiddenTarget(this, kNose);
}

void Phase4_Nose1::pickTool() {
  PreparationScene::pickTool();
  if (step == Step::Marker) tool()->setRotation(-90);
}

bool Phase4_Nose1::staysInHand(Vec2 point) const {
  // A tool that is not under the finger stays where it lies, in hand for the next drag.
  return !tool()->contains(point);
}

// Tissue

void Phase4_Nose1::dragTissue() {
  HintAnimation::StopScalingEffect(icon());
  icon()->setPicture(kTissue.usedIcon);
  if (tool()->meets(*noseTarget)) wipe(kWipe);
}

void Phase4_Nose1::Tissue_use_over() {
  // Silence comes first, so that a sound started by finishStep() is not cut off as well.
  audio().stopAllEffects();
  finishStep();
}

// Syringe

void Phase4_Nose1::dragSyringe(Vec2 /*point*/) {
  icon()->hide();
  // The syringe's box has to cover this one point. Until then it just goes on being dragged.
  if (!tool()->contains(kNose)) return;
  audio().playEffect("injection put on eye.mp3");
  placeSyringe(kPlacedSyringe, kPlunger);
}

void Phase4_Nose1::tapSyringe() {
  HideCorHint();
  audio().playEffect("injection.mp3");
}

void Phase4_Nose1::syringe() {
  // The frames count down from 3 to 0, beginning with the picture the syringe is carried with.
  inject(numbered("p1syringe_%d.png", 3, 0));
}

void Phase4_Nose1::syringe_use_over() {
  promptOnce("that hurts .mp3");
  finishStep();
}

// Marker

void Phase4_Nose1::dragMarker(Vec2 point) {
  tool()->setPicture("p1pencil_icon_use_nose.png");
  drawStroke(point);
}

void Phase4_Nose1::beginStroke(Vec2 point) {
  if (!tool()->contains(point)) return;
  TapSound();
  HintAnimation::ToolPut(tool());
}

/// The pencil finds its own way down the nose, a stroke for each move that comes after a pause.
void Phase4_Nose1::drawStroke(Vec2 /*point*/) {
  // A stroke keeps the pencil busy for 0.01 + 0.7 = 0.71 seconds, and moves in that time are
  // ignored. Accepted moves 1 to 3 go to the path's three points, and the fourth finds pathIndex
  // at 3 and ends the step. The check of pathIndex also keeps at() below within the path.
  if (tool()->isBusy() || !tool()->meets(*pencilBar)) return;
  if (pathIndex == kPencilPath.size()) {
    pencilBar->setPercentage(100);
    return finishStep();
  }
  toolState = ToolState::Drawing;
  if (pathIndex == 0) audio().playEffect("pencil mark .mp3");
  tool()->run(sequence(moveTo(0.01f, kPencilPath.at(pathIndex++)), delay(kStrokePause)));
  pencilBar->setPercentage(pencilBar->percentage() + kPercentPerStroke);
}

// Cloth

void Phase4_Nose1::dragCloth() {
  HintAnimation::StopScalingEffect(tool());
  tool()->setPicture("p1towel_icon_move.png");
  tool()->setZ(kPanel.carriedZ);
  if (!tool()->meets(*noseTarget)) return;
  coverFace();
  iconOf(Step::Cloth)->hide();
  run(sequence(delay(0.5f), SoundAction::create(kLampPrompt, 5.0f)));
}

// Lamp

Rect Phase4_Nose1::lampGrip() const {
  // The grip reaches half its width to either side of the centre, but only upwards from it: a box
  // centred at (600, 569) gives x from 500 to 700 and y from 569 to 669.
  const Vec2 centre = lamp->box().centre();
  return {centre.x - kLampGrip.width / 2, centre.y, kLampGrip.width, kLampGrip.height};
}

void Phase4_Nose1::grabLamp() {
  PreparationScene::grabLamp();
  TapSound();
  // Moves the target that tissue and cloth were tested against, so their steps have to be over by
  // now.
  noseTarget->setPosition(kLampTarget);
}

void Phase4_Nose1::dragLamp(Vec2 point) {
  // A finger further left is ignored, and the lamp waits where it last was.
  if (point.x < kLampLeftmostX) return;
  lamp->setPosition(point);
  lamp->setZ(kPanel.carriedZ);
  audio().playEffect("light On.mp3");
  if (!lamp->meets(*noseTarget)) return;
  hints->HideHint();
  // Snaps to one fixed place, from whichever side the lamp reached the target.
  lamp->setPosition(kArrivedLamp);
  leaveFor(SceneId::Phase4_Nose2, fade(0.5f), 2.0f);
}

}  // namespace dornquill
