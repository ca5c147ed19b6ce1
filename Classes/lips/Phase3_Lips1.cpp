/*
 * Describes the tools and the lamp as constant tables for the PreparationScene base, and overrides
 * the steps that are particular to the lips. Tissue, syringe, marker and cloth each do their work
 * once they meet a hidden target on the lips; the syringe is tested by its needle tip, the others
 * by the carried picture. The marker then needs a stroke to the right, which fills markerBar. The
 * cloth covers the face and brings the prompt for the lamp, and the lamp, dragged to the lips,
 * leads to the next scene.
 */
#include "lips/Phase3_Lips1.h"

#include <algorithm>

#include "widgets/SoundAction.h"

namespace dornquill {
namespace {

constexpr int kDimmed = 112;
constexpr Vec2 kLips{392, 504};

constexpr PreparationTool kTissue{
    .icon = "lipsPanelTissueBox.png",
    .place = onPanel(118, 205),
    .usedOpacity = kDimmed,
    .hand = onPanel(140, 320),
    .prompt = "CLEAN IT .mp3",
    .carried = "lipsTissueUse.png",
    .ring = {383, 480},
    .ringWait = 0.1f,
    .reward = Vec2{400, 500},
};
constexpr TissueWipe kWipe{
    .start = {385, 425}, .strokes = {-40, 80, -60, 50}, .sound = "tissue rub.mp3", .seconds = 2.0f};

constexpr PreparationTool kSyringe{
    .icon = "lipsInjectionUse1.png",
    .place = onPanel(325, 199),
    .iconRotation = 160,
    .usedIcon = "lipsPanelInjection.png",
    .usedOpacity = kDimmed,
    .hand = onPanel(350, 280),
    .prompt = "GIVE THE INJECTION .mp3",
    .carried = "lipsInjectionUse1.png",
    .fromFinger = {0, 110},
    .ring = {383, 480},
    .ringWait = 0.1f,
    .reward = Vec2{400, 500},
};
constexpr Vec2 kNeedleFromFinger{80, 55};
constexpr Vec2 kPlacedSyringe{308, 539};
constexpr Vec2 kPlunger{233, 580};

constexpr PreparationTool kMarker{
    .icon = "lipsPanelMarker.png",
    .place = onPanel(491, 233),
    .hand = onPanel(515, 385),
    .prompt = "MARK IT PROPERLY .mp3",
    .promptHushes = false,
    .carried = "lipsMarkerUse.png",
    .ring = {383, 479},
    .ringWait = 0.1f,
    .reward = Vec2{400, 490},
};
// The x is the zero point of the marker bar, and the y is held for the whole stroke.
constexpr Vec2 kMarkerOnLine{384, 532};
// The 99 per cent that ends the stroke is reached after 99 / 1.62, or about 61 points, with the
// marker near x = 445.
constexpr float kPercentPerPoint = 1.62f;
constexpr float kMarkedPercentage = 99;
constexpr Vec2 kStrokeFrom{375, 415};
constexpr Vec2 kStrokeTo{425, 415};

constexpr PreparationTool kCloth{
    .icon = "lipsPanelTowel.png",
    .place = onPanel(654, 194),
    .usedIcon = "lipsPanelTowel_move.png",
    .usedOpacity = kDimmed,
    .hand = onPanel(690, 280),
    .prompt = "PUT ON THE CLOTH .mp3",
    .carried = "lipsPanelTowel_move.png",
    .ring = {383, 470},
    .ringWait = 0.1f,
    .reward = Vec2{400, 490},
};

constexpr PreparationPanel kPanel{
    .picture = "phase2_panel.png",
    .place = onPanel(384, 177),
    .z = 200,
    .iconZ = 207,
    .carriedZ = 300,
    .waitingOpacity = kDimmed,
    .tools = {kTissue, kSyringe, kMarker, kCloth},
};

constexpr SurgicalLamp kLamp{
    .unlit = "lipsLightOff.png",
    .lit = "lipsLightOn.png",
    .place = {743, 643},
    .armJoint = {499, 248},
    .z = 250,
    .hand = {690, 475},
    .slideFrom = {690, 475},
    .slideTo = {390, 450},
};
constexpr Vec2 kLampZone{720, 650};
constexpr Vec2 kZoneFromLamp{-110, 0};
// However far left the finger goes, the lamp stops here. Its zone is then at 460 - 110 = 350,
// which is past the x of the lips, so the limit does not keep the two from meeting.
constexpr float kLampLeftmostX = 460;
constexpr Vec2 kArrivedLamp{615, 540};
constexpr Vec2 kLampReward{400, 490};

}  // namespace

Phase3_Lips1::Phase3_Lips1()
    : PreparationScene(SceneId::Phase3_Lips1, kLipsView, {.hints = 501}, Announcement::ScreenOnly) {
  addBoard(5000);
  addBackground("lipsbg.png")->setScaleY(1.25f);
  addLevelButton();
  addPrevButton(SceneId::Phase2_Face);
  addNextButton(SceneId::Phase4_Nose1);
  addPatient();
  setSprite();
  addPanelHand(kTissue.hand, PanelHand::kSlightBobRotation, {PanelHand::kSlightBob.offset, 0.5f}, 500);

  run(SoundAction::create("TIME FOR THE LIP SURGERY.mp3", 3.5f));
  takeAnyKeyAsBack();
  EnableKeyBack();
}

void Phase3_Lips1::setSprite() {
  addPanel(kPanel);
  addFaceCloth("lipsTowelUse.png", {389, 627}, 200);
  addLamp(kLamp);
  markerBar = createBar(this, "lipsZoomline.png", Reveal::FromLeft, {391, 467}, 10);
  markerBar->setScale(0.45f);
  lipsTarget = createHiddenTarget(this, kLips);
  needleTip = createHiddenTarget(this);
  lampZone = createHiddenTarget(this, kLampZone);
  // The scale has two effects: it makes the box that lampGrip() offers to the finger larger, and
  // it lets the zone meet the lips earlier during the drag.
  lampZone->setScale(5);
  CreateHint(numbered("phase3_view1_hint%d.png", 1, 4), 400);
}

void Phase3_Lips1::pickTool() {
  // The base goes first, and the changes for single steps are made on top of it.
  PreparationScene::pickTool();
  HintAnimation::StopScalingEffect(icon());
  if (step == Step::Syringe) {
    if (dice().flipCoin()) patient->Sad_Expression();
    // The hints go just below the carried syringe, 299 against 300. dragSyringe() lifts them to
    // 301 once the syringe is placed.
    hints->setZ(kPanel.carriedZ - 1);
  }
  if (step == Step::Cloth) icon()->setPicture(kCloth.carried);
}

// Tissue

void Phase3_Lips1::dragTissue() {
  if (!tool()->meets(*lipsTarget)) return;
  HideCorHint();
  wipe(kWipe);
}

// Syringe

void Phase3_Lips1::dragSyringe(Vec2 point) {
  icon()->hide();
  // The hidden tip is moved by hand with the finger, at its own offset. A finger at {312, 449}
  // brings it to {392, 504}, the middle of the lips target.
  needleTip->setPosition(point + kNeedleFromFinger);
  if (!needleTip->meets(*lipsTarget)) return;
  hints->HideRoundHint();
  hints->setZ(kPanel.carriedZ + 1);
  placeSyringe(kPlacedSyringe, kPlunger);
  HideCorHint();
}

void Phase3_Lips1::tapSyringe() {
  // exchange() returns the old value, so only the first tap clicks.
  if (!std::exchange(syringeTapped, true)) TapSound();
}

void Phase3_Lips1::syringe() {
  patient->Sleeping_Expression();
  audio().playEffect("injection.mp3");
  inject(numbered("lipsInjectionUse%d.png", 1, 4));
}

void Phase3_Lips1::syringe_use_over() {
  promptOnce("IT'S PAINFUL .mp3");
  finishStep();
  patient->Sleeping_Expression();
}

// Marker

void Phase3_Lips1::dragMarker(Vec2 /*point*/) {
  // The icon goes when the finger first moves, not when it picks the marker.
  icon()->hide();
  if (!tool()->meets(*lipsTarget)) return;
  tool()->setPosition(kMarkerOnLine);
  tool()->setRotation(180);
  hints->HideRoundHint();
  awaitStroke();
}

void Phase3_Lips1::awaitStroke() {
  toolState = ToolState::Placed;
  // Zero when the marker has just been put on the line. After a stroke that ended at x = 404 it is
  // {20, 0}, and the hint slides from 395 to 445 instead of 375 to 425.
  const Vec2 drawn = tool()->position() - kMarkerOnLine;
  hints->OneWayHintAnimation(0, kStrokeFrom + drawn, kStrokeTo + drawn);
}

void Phase3_Lips1::beginStroke(Vec2 point) {
  if (!tool()->contains(point)) return;
  toolState = ToolState::Drawing;
  // Keeps the marker from jumping to the finger. With the marker at 384 and the finger at 390 this
  // is -6, so a finger at 400 draws to 394.
  markerFromFinger = tool()->position().x - point.x;
}

void Phase3_Lips1::drawStroke(Vec2 point) {
  const float x = point.x + markerFromFinger;
  // The line only grows: a finger that moves back changes nothing, and drawing goes on once it has
  // passed the marker's place again.
  if (x < tool()->position().x) return;
  playGated("pencil.mp3", 0.2f);
  HideCorHint();
  hints->HideHint();
  tool()->setPosition({x, kMarkerOnLine.y});
  // A marker at x = 394 gives 10 * 1.62 = 16.2 per cent.
  markerBar->setPercentage((x - kMarkerOnLine.x) * kPercentPerPoint);
  if (markerBar->percentage() < kMarkedPercentage) return;
  // Fills the last bit of the line, since the stroke counts as finished from 99 per cent.
  markerBar->setPercentage(100);
  finishStep();
}

// Cloth

void Phase3_Lips1::dragCloth() {
  icon()->hide();
  if (!tool()->meets(*lipsTarget)) return;
  coverFace();
  promptOnce(kLampPrompt);
}

// Lamp

void Phase3_Lips1::grabLamp() {
  PreparationScene::grabLamp();
  audio().playEffect("LIGHT.mp3");
  // The lamp's own sound plays at each grab, the click only at the first.
  if (!std::exchange(lampClicked, true)) TapSound();
}

void Phase3_Lips1::dragLamp(Vec2 point) {
  hints->HideHint();
  lamp->setPosition({std::max(point.x, kLampLeftmostX), point.y});
  lamp->setZ(kPanel.carriedZ);
  // The zone runs 110 points ahead to the left, so it is the zone and not the lamp's picture that
  // has to reach the lips. It must follow each change of the lamp's position.
  lampZone->setPosition(lamp->position() + kZoneFromLamp);
  if (!lampZone->meets(*lipsTarget)) return;
  lamp->setPosition(kArrivedLamp);
  reward(kLampReward);
  leaveFor(SceneId::Ps_lips_File, crossFade(0.5f), 1.0f);
}

void Phase3_Lips1::releaseLamp() {
  PreparationScene::releaseLamp();
  // The zone is a sprite of its own and does not return with the lamp. Left where the drag ended,
  // it would make lampGrip() answer in the wrong place.
  lampZone->setPosition(kLampZone);
}

}  // namespace dornquill
