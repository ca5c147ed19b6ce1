#include "lips/Ps_lips_File.h"

#include <algorithm>

#include "widgets/SoundAction.h"

namespace dornquill {
namespace {

enum Badge { kWaxBadge = 1, kCottonBadge, kKnifeBadge, kFillBadge };
enum ChecklistEntry { kInjected = 2, kWaxed = 5, kCleaned = 6, kCutOpen = 7 };

constexpr Vec2 kLowerLipRing{399, 502};
constexpr Vec2 kLowerLipBurst{393, 500};
constexpr Vec2 kBottle{115, 590};
constexpr Vec2 kBottleCap{170, 555};

constexpr int kDraggedZ = 100;
constexpr float kToolSoundTime = 0.5f;

/// Each rub adds to the antiseptic's opacity, and the one after it is nearly there finishes it.
constexpr int kOpacityPerRub = 2;
constexpr int kNearlyClean = 200;

/// The cut grows with the knife's x.
constexpr float kCutStartX = 400;
constexpr double kPointsPerPercent = 1.2;
constexpr float kLongEnough = 95;

constexpr std::string_view kCottonPicture = "lipsZoomCotton.png";
constexpr std::string_view kStripPicture = "lipsZoomWaxStrip1.png";
constexpr std::string_view kPulledStripPicture = "lipsZoomWaxStrip2.png";
constexpr std::string_view kHairPicture = "lipsZoomMuchh.png";
constexpr std::string_view kSyringeIconPicture = "lipsPanelInjection.png";
constexpr std::string_view kSyringeFrames = "lipsInjectionUse%d.png";
constexpr std::string_view kLipsFrames = "lipsZoomLips%d.png";
constexpr int kFullFrame = 1;
constexpr int kEmptyFrame = 4;
constexpr float kSyringeFrameTime = 0.2f;
constexpr float kSyringeTime = 1.4f;

}  // namespace

Ps_lips_File::Ps_lips_File() : LipsCloseUp(SceneId::Ps_lips_File, {.hints = 100, .particles = 1000}, 5000) {
  createPanel();
  createUpperLip();
  createLowerLip();
  createTools();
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

void Ps_lips_File::createUpperLip() {
  lipsPicture = createSprite(this, numbered(kLipsFrames, 1), kLips, 1);

  auto& [left, right] = sides;
  left = {.ring = {260, 652}, .burst = {269, 641}, .overlay = hints};
  right = {.ring = {495, 652}, .burst = {523, 641}, .overlay = addChild(HintAnimation::create(), hints->z())};
  right.hair = createSprite(this, kHairPicture, {500, 652}, 1);
  left.hair = createSprite(this, kHairPicture, {278, 652}, 1);
  left.appliedStrip = createSprite(this, kStripPicture, {280, 651}, 1);
  right.appliedStrip = createSprite(this, kStripPicture, {515, 647}, 1);
  left.pulledStrip = createSprite(this, kPulledStripPicture, {265, 637}, 1);
  right.pulledStrip = createSprite(this, kPulledStripPicture, {529, 635}, 1);

  left.pulledStrip->setRotation(10);
  for (Sprite* sprite : {right.hair, right.appliedStrip, right.pulledStrip}) sprite->setFlippedX(true);
  for (const Side& side : sides) {
    side.appliedStrip->hide();
    side.pulledStrip->hide();
  }
}

void Ps_lips_File::createLowerLip() {
  markerLine = createSprite(this, "lipsZoomline.png", {400, 500}, 11);
  antisepticLine = createSprite(this, "lipsZoomCottonLine.png", {396, 497}, 5);
  antisepticLine->setScale({0.5f, 0.3f});
  antisepticLine->setOpacity(0);
  cutBar = createBar(this, "lipsZoominjury1.png", Reveal::FromLeft, {393, 497}, 11);
  creamPicture = createSprite(this, "injury_cream.png", {392, 497}, 10000);
  creamPicture->setScale(0);
  createSprite(this, "injury1.png", {365, 440}, 5000);
}

void Ps_lips_File::createTools() {
  strip = createSprite(this, kStripPicture, kParked);
  strip->setScale(0.6f);
  strip->hide();
  knifeInUse = createSprite(this, "lipsZoomKnifeUse.png", kParked, kDraggedZ);
  knifeInUse->setRotation(-50);
  bottle = createSprite(this, "lipsZoomBottel.png", kBottle, 50);
  bottle->hide();
  syringe = createSprite(this, numbered(kSyringeFrames, kEmptyFrame), kParked, 51);
  syringe->setFlippedX(true);
  syringe->setFlippedY(true);
  toolTip = createHiddenTarget(this);
}

// Touches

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

void Ps_lips_File::onTouchesEnded(Vec2 /*point*/) {
  if (!std::exchange(toolHeld, false)) return;
  switch (step) {
    case Step::Wax: putStripAway(); return offerStrip();
    case Step::Cotton: return releaseCotton();
    case Step::PlaceKnife: return releaseKnife();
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
  for (const Side& side : sides) side.overlay->HideRoundHint();
}

// Wax strips

void Ps_lips_File::pickStrip() {
  if (std::ranges::all_of(sides, &Side::pending)) {
    promptOnce("REMOVE THE UNWANTED HAIR .mp3", Hush::Nothing);
    ShowCorHint(kWaxBadge);
  }
  takeTool();
  HintAnimation::StopScalingEffect(waxBox);
  for (const Side& side : sides) {
    if (side.pending) side.overlay->RoundHint(side.ring, 0);
  }
  strip->setPosition(onHighPanel(155, 350));
  strip->setZ(2);
  strip->show();
}

void Ps_lips_File::dragStrip(Vec2 point) {
  strip->setZ(kDraggedZ);
  strip->setPosition(point + kAboveFinger);
  for (Side& side : sides) {
    if (side.pending && strip->meets(*side.hair)) return layStrip(side);
  }
}

void Ps_lips_File::layStrip(Side& side) {
  TapSound();
  unschedule(&Ps_lips_File::sndWax);
  scheduleOnce(1.0f, &Ps_lips_File::sndWax);
  putStripAway();
  side.pending = false;
  removeHair(side);
  if (std::ranges::any_of(sides, &Side::pending)) return offerStrip();

  step = Step::WaxSetting;
  scheduleOnce(0.5f, &Ps_lips_File::tool1_complitel);
}

void Ps_lips_File::putStripAway() {
  letGo();
  strip->hide();
}

void Ps_lips_File::offerStrip() {
  enableTool(waxBox);
  panelHand->show();
}

void Ps_lips_File::removeHair(const Side& side) {
  const auto pull = [&side] {
    side.appliedStrip->hide();
    side.pulledStrip->show();
  };
  const auto takeOff = [this, &side] {
    reward(side.burst);
    side.pulledStrip->hide();
    side.hair->hide();
  };
  side.appliedStrip->show();
  run(sequence(after(0.7f, pull), after(0.3f, takeOff)));
}

void Ps_lips_File::sndWax() {
  audio().playEffect("wax.mp3");
}

void Ps_lips_File::tool1_complitel() {
  step = Step::Cotton;
  dimTool(waxBox, kDimmed);
  enableTool(cottonIcon);
  panelHand->pointFrom(onHighPanel(330, 330));
  tickOff(kWaxed);
  board->Board_Tool_Complete_Action();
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
  if (!cottonIcon->meets(*antisepticLine)) return;

  hints->HideRoundHint();
  playGated("cotton rub.mp3", kToolSoundTime);
  if (antisepticLine->opacity() >= kNearlyClean) return finishCotton();
  antisepticLine->setOpacity(antisepticLine->opacity() + kOpacityPerRub);
}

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
  toolTip->setPosition(point + Vec2{-100, -50});
  if (!toolTip->meets(*antisepticLine)) return;

  step = Step::Cut;
  TapSound();
  letGo();
  knifeInUse->setPosition({434, 601});
  knifeInUse->setZ(21);
  hints->OneWayHintAnimation(0, {290, 480}, {430, 480});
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
  grabOffset = knifeInUse->position().x - point.x;
}

void Ps_lips_File::cut(Vec2 point) {
  const float x = point.x + grabOffset;
  if (x < knifeInUse->position().x) return;

  hints->HideHint();
  playGated("knife cut.mp3", kToolSoundTime);
  knifeInUse->setPosition({x, knifeInUse->position().y});
  cutBar->setPercentage(static_cast<float>((x - kCutStartX) / kPointsPerPercent));
  if (cutBar->percentage() >= kLongEnough) finishCut();
}

void Ps_lips_File::finishCut() {
  step = Step::SyringeToBottle;
  letGo();
  cutBar->setPercentage(100);
  markerLine->hide();
  antisepticLine->hide();
  knifeInUse->setPosition(kParked);
  knifeIcon->setPosition(onHighPanel(485, 230));
  knifeIcon->show();
  dimTool(knifeIcon, kDimmed);
  enableTool(injectionIcon);
  panelHand->pointFrom(onHighPanel(650, 335));
  completeStep(kCutOpen, kLowerLipBurst);
}

// Syringe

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
  toolTip->setPosition(point + tipOffset);
}

void Ps_lips_File::dragSyringeToBottle(Vec2 point) {
  carrySyringe(point, {-80, 110});
  if (!toolTip->contains(kBottleCap)) return;

  step = Step::TapToFill;
  TapSound();
  letGo();
  syringe->setPosition({245, 495});
  hints->RoundHint({280, 470}, 0);
}

void Ps_lips_File::dragSyringeToCut(Vec2 point) {
  carrySyringe(point, {-75, 115});
  if (!toolTip->meets(*cutBar)) return;

  step = Step::TapToInject;
  TapSound();
  letGo();
  syringe->setPosition({272, 561});
  syringe->setFlippedX(false);
  syringe->setFlippedY(false);
  syringe->setZ(60);
  tickOff(kInjected);
  board->Board_Tool_Complete_Action();
  hints->RoundHint({226, 587}, 0);
}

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
  step = Step::Filling;
  hints->HideHint();
  run(sequence(delay(0.2f), SoundAction::create("injection.mp3", 0.39f)));
  syringe->run(animate(*syringe, numbered(kSyringeFrames, kEmptyFrame, kFullFrame), kSyringeFrameTime));
  scheduleOnce(kSyringeTime, &Ps_lips_File::release_syringe1);
}

void Ps_lips_File::release_syringe1() {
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
  creamPicture->run(together(scaleTo(0.5f, 1), moveTo(0.9f, kCutOnFullLips)));
  cutBar->run(moveTo(0.9f, kCutOnFullLips));
}

void Ps_lips_File::release_syringe2() {
  reward({365, 525});
  promptOnce("AW THAT'S PAINFUL .mp3");
  returnSyringe(kSyringeIconPicture, onHighPanel(600, 235), 0);
  dimTool(injectionIcon, kDimmed);
  scheduleOnce(0.5f, &Ps_lips_File::view_change);
}

void Ps_lips_File::view_change() {
  leaveFor(SceneId::PS_File_2, crossFade(0.5f));
}

}  // namespace dornquill
