/*
 * Runs the face level through the six tools of kFaceTools, with step naming the current tool and
 * phase saying whether it is in the panel, held, placed or working. A held tool is tested against
 * its own list of targets, and each target is marked as treated when it is touched. The laser,
 * cream and remover work while they are dragged, a bud rubs by itself, and the syringes snap into
 * place and wait for a tap. When all targets of a tool are treated the next tool is enabled, and
 * after the last botox point the level ends.
 */
#include "face/Phase2_Face.h"

#include <algorithm>

#include "widgets/SoundAction.h"

namespace dornquill {
namespace {

constexpr int kDimmed = 100;

constexpr int kPanelZ = 2;
constexpr int kDirtZ = 9;
constexpr int kBlemishZ = 10;
constexpr int kMarkerZ = 15;
constexpr int kCreamDabZ = 100;
constexpr int kPopZ = 10000;

constexpr Rect kFaceZone{437, 438, 150, 150};
// Limits the height of the laser's picture only. Its working point is still reckoned from the
// finger.
constexpr float kLaserCeiling = onPanel(0, 752).y;

}  // namespace

Phase2_Face::Phase2_Face() : SurgeryScene(SceneId::Phase2_Face, kFaceView, {.hints = 250}) {
  audio().playEffect("TIME FOR THE FACIAL SURGERY.mp3");
  addPatient();
  addBoard(1000)->setPosition({0, -I5_Width});
  CreateHint(numbered("phase2_hint_Face_%d.png", 1, 6), 400);
  addBackground("backgrounds.png");
  addLevelButton();
  addPrevButton(SceneId::phase1Eyeview1);
  nextButton = addNextButton(SceneId::Phase3_Lips1);
  buildTools();
  buildBlemishes();
  addPanelHand(recordOf(step).handAt, PanelHand::kWideBobRotation, PanelHand::kWideBob, 200);
  enableTool(tool().icon);
  takeAnyKeyAsBack();
}

// Must run before buildBlemishes: each tool is created here with an empty target list, which would
// wipe out targets added earlier.
void Phase2_Face::buildTools() {
  createSprite(this, "phase2_panel.png", onPanel(384, 177), kPanelZ);
  // tools gets the order of kFaceTools, which is that of FaceStep, so toolOf can find a tool by
  // its step.
  std::ranges::transform(kFaceTools, tools.begin(), [this](const FaceTool& record) {
    Sprite* icon = createSprite(this, record.icon, record.iconAt, kPanelZ);
    icon->setOpacity(kDimmed);
    Sprite* sprite = createSprite(this, record.picture, kParked, record.z);
    sprite->setAnchor(record.anchor);
    return Tool{icon, sprite, {}};
  });
  popIn({toolOf(FaceStep::Laser).icon, toolOf(FaceStep::Cream).icon, toolOf(FaceStep::Remover).icon}, 0.3f);

  Sprite* laserBeam = createSprite(toolOf(FaceStep::Laser).sprite, "Phase2_laserlight1.png", {-25, 885});
  laserBeam->setRotation(-60);
  laserBeam->run(forever(animate(*laserBeam, numbered("Phase2_laserlight%d.png", 1, 2), 0.1f)));

  // Its box stands for the working point of every tool that treats targets, so the size of this
  // picture decides how near a tool must come.
  tipCollider = createSprite(this, "p2_pimple_ointment.png", kParked);
  tipCollider->hide();
  // Markers go with targets by index. There have to be at least as many as the longest target
  // list, the five botox points.
  for (Sprite*& marker : markers) {
    marker = createSprite(this, kRingPicture, kParked, kMarkerZ);
    marker->run(HintAnimation::ringPulse());
  }
}

void Phase2_Face::buildBlemishes() {
  for (const BotoxPoint& point : kBotoxPoints) {
    Target target{.zone = point.zone, .markerAt = point.markerAt};
    if (!point.wrinkles.empty()) {
      target.blemish = createSprite(this, numbered(point.wrinkles, CharacterNo), point.wrinklesAt, point.wrinklesZ);
      // A point with wrinkles takes its zone from the picture, so the zone can differ between
      // characters. The other two keep the zone from the table and have no blemish.
      target.zone = target.blemish->box();
    }
    // Targets keep the order of kBotoxPoints, since placeBotox uses a target's index to look up
    // the record.
    toolOf(FaceStep::Botox).targets.push_back(target);
  }
  swellings = {createSprite(this, numbered("Phase2_swell%d_1.png", CharacterNo), {304, 496}, kBlemishZ),
               createSprite(this, numbered("Phase2_swell%d_2.png", CharacterNo), {459, 495}, kBlemishZ)};
  addSpots(FaceStep::Cream, "p2_pimple_ointment.png", kCreamSpots, kBlemishZ);
  addSpots(FaceStep::Laser, "p2_pimple_laser1.png", kLaserSpots, kBlemishZ);
  addSpots(FaceStep::Remover, "p2_pimple.png", kPimples, kBlemishZ);
  // The smudges share the pimples' places but lie one level lower, at 9 under 10, so each comes to
  // light when its pimple is hidden.
  addSpots(FaceStep::Buds, "p2_buds.png", kPimples, kDirtZ);
  // In the order of kCreamSpots, because treatTargets picks the dab by the index of the spot.
  creamOverlays = {createSprite(this, "p2_ointment (2).png", {463, 492}, kCreamDabZ),
                   createSprite(this, "p2_ointment (2).png", {392, 722}, kCreamDabZ)};
  for (Sprite* dab : creamOverlays) dab->setOpacity(0);
}

void Phase2_Face::addSpots(FaceStep treatedIn, std::string_view picture, std::span<const Spot> spots, int z) {
  for (const Spot& spot : spots) {
    Sprite* blemish = createSprite(this, picture, spot.at, z);
    toolOf(treatedIn).targets.push_back({blemish, blemish->box(), spot.markerAt});
  }
}

// The finger

void Phase2_Face::onTouchDown(Vec2 point) {
  // After the last spot the tool stays current for another half second. A finger that lifts in
  // that time puts it back in the panel, and isCountedOff keeps it from being picked again.
  if (phase == Phase::InPanel && !isCountedOff() && picks(tool().icon, point)) {
    pickUp();
  } else if (phase == Phase::Placed && tool().sprite->contains(point)) {
    if (step == FaceStep::Anaesthetic) {
      injectAnaesthetic();
    } else {
      injectBotox();
    }
  }
}

void Phase2_Face::onTouchesMoved(Vec2 point) {
  if (phase != Phase::Held) return;
  Vec2 position = point + recordOf(step).dragOffset;
  if (step == FaceStep::Laser) position.y = std::min(position.y, kLaserCeiling);
  // One syringe serves all five points, and inject runs its picture down to the last frame, so
  // each drag sets the first frame again.
  if (step == FaceStep::Botox) tool().sprite->setPicture("syringe_3.png");
  tool().sprite->setPosition(position);
  tool().icon->setVisible(step == FaceStep::Buds);  // one bud leaves the cup, and the cup stays
  if (step == FaceStep::Anaesthetic) {
    dragAnaesthetic();
  } else {
    treatTargets(point);
  }
}

void Phase2_Face::onTouchesEnded(Vec2 point) {
  logTouchEnd(point);
  // A syringe that has snapped into place, or a bud at work, is no longer Held, so the lift leaves
  // it where it is.
  if (phase != Phase::Held) return;
  returnTool();
  panelHand->show();
  hints->HideRoundHint();
  HideCorHint();
}

// What all tools do

bool Phase2_Face::isCountedOff() {
  // all_of is true for an empty list, so without the first test the anaesthetic, which has no
  // targets, would count as finished before it was used.
  return !tool().targets.empty() && std::ranges::all_of(tool().targets, &Target::treated);
}

int Phase2_Face::treatedCount() {
  return static_cast<int>(std::ranges::count_if(tool().targets, &Target::treated));
}

void Phase2_Face::pickUp() {
  phase = Phase::Held;
  panelHand->hide();
  ShowHint();
  ShowCorHint(static_cast<int>(step) + 1);
  // Comes before the tap, the prompt and the laser's loop, which it would otherwise cut off.
  audio().stopAllEffects();
  TapSound();
  promptOnce(recordOf(step).prompt, Hush::Nothing);
  if (step == FaceStep::Anaesthetic) promptOnce("injection put on eye.mp3", Hush::Nothing);
  // The id lets the loop be stopped later without silencing other effects.
  if (step == FaceStep::Laser) laserSoundId = playLoop("laser.mp3");
}

void Phase2_Face::ShowHint() {
  if (step == FaceStep::Anaesthetic) hints->RoundHint({454, 537}, 0);
  for (std::size_t index = 0; const Target& target : tool().targets) {
    // On a second pick only the spots still to be treated get their ring back.
    markers.at(index++)->setPosition(target.treated ? kParked : target.markerAt);
  }
}

void Phase2_Face::parkMarkers() {
  for (Sprite* marker : markers) marker->setPosition(kParked);
}

void Phase2_Face::treatTargets(Vec2 finger) {
  tipCollider->setPosition(finger + recordOf(step).tipOffset);
  // A bud or a botox syringe leaves Held at its first target, which ends the loop, so one touch
  // treats one target. The laser, cream and remover stay Held and may treat several in one move.
  for (std::size_t index = 0; index < tool().targets.size() && phase == Phase::Held; ++index) {
    Target& target = tool().targets[index];
    if (target.treated || !tipCollider->meets(target.zone)) continue;
    // Set before the treatment, because laserSpot, creamSpot and popPimple ask isCountedOff and
    // must find this target counted.
    target.treated = true;
    if (step != FaceStep::Botox) logInfo("%d", treatedCount());
    markers.at(index)->setPosition(kParked);
    switch (step) {
      case FaceStep::Laser: laserSpot(target.blemish); break;
      case FaceStep::Cream: creamSpot(target.blemish, creamOverlays.at(index)); break;
      case FaceStep::Remover: popPimple(target.blemish); break;
      case FaceStep::Buds: rubDirt(target.blemish, finger); break;
      case FaceStep::Botox: placeBotox(index); break;
      case FaceStep::Anaesthetic: break;
    }
  }
}

void Phase2_Face::returnTool() {
  phase = Phase::InPanel;
  tool().sprite->setPosition(kParked);
  tool().icon->show();
  parkMarkers();
  if (step == FaceStep::Laser) audio().stopEffect(laserSoundId);
}

void Phase2_Face::nextStep() {
  // Must come before step changes, since tool() and the test for the laser's loop both depend on
  // it.
  returnTool();
  dimTool(tool().icon, kDimmed);
  // Not to be called in the Botox step: nothing follows it, and recordOf would throw for the index
  // 6. release_syringe2 ends the level instead.
  step = static_cast<FaceStep>(static_cast<int>(step) + 1);
  enableTool(tool().icon);
  if (step == FaceStep::Buds) {
    changePanel();
  } else {
    panelHand->pointFrom(recordOf(step).handAt);
  }
}

void Phase2_Face::tickChecklist() {
  tickOff(recordOf(step).checklistEntry);
  board->Board_Tool_Complete_Action();
}

// Both syringes snap into place, and inject when they are tapped.

void Phase2_Face::placeSyringe(Vec2 position, Vec2 tapAt) {
  // Leaving Held stops the drag, so the syringe no longer follows the finger. The only way on is a
  // tap on it, which injects.
  phase = Phase::Placed;
  tool().sprite->setPosition(position);
  show_UI();
  hints->RoundHint(tapAt, 0);
}

void Phase2_Face::inject(float seconds, void (Phase2_Face::*release)()) {
  // Neither touches nor moves act in this phase, so a second tap cannot inject twice. The release
  // method brings the tool back.
  phase = Phase::Working;
  tool().sprite->run(animate(*tool().sprite, numbered("syringe_%d.png", 3, 0), 0.2f));
  hints->HideHint();
  HideCorHint();
  audio().stopAllEffects();
  audio().playEffect("injection.mp3");
  scheduleOnce(seconds, release);
}

// The anaesthetic takes the swellings away.

void Phase2_Face::dragAnaesthetic() {
  // The ring lies under the syringe while it shows where to go, and over it to show where to tap.
  const Sprite* syringe = tool().sprite;
  const bool hasArrived = syringe->meets(kFaceZone);
  // With the syringe at 50 the ring is at 49 on the way and at 51 on arrival.
  hints->setZ(syringe->z() + (hasArrived ? 1 : -1));
  if (hasArrived) placeSyringe({546, 550}, {592, 627});
}

void Phase2_Face::injectAnaesthetic() {
  inject(1.4f, &Phase2_Face::release_syringe1);
  for (Sprite* swelling : swellings) swelling->run(fadeOut(0.8f));
}

void Phase2_Face::release_syringe1() {
  // No checklist entry is ticked off here, as the anaesthetic has none.
  nextStep();
  reward(kCentre, 0.5f);
}

// The laser, the cream and the pimple remover treat each spot as they pass over it.

void Phase2_Face::laserSpot(Sprite* spot) {
  spot->hide();
  reward(spot->position(), 0.3f);
  audio().playEffect("laser.mp3");
  // Silences the loop at the last spot, not half a second later when the tool goes back. The
  // effect just started for this spot plays on.
  if (isCountedOff()) audio().stopEffect(laserSoundId);
  countOff();
}

void Phase2_Face::creamSpot(Sprite* spot, Sprite* dab) {
  spot->hide();
  // The dab takes 2.2 seconds in all and outlasts the tool's return, which it does not depend on.
  dab->run(sequence(fadeIn(0.5f), delay(1.0f), fadeOut(0.7f)));
  audio().playEffect("cream apply.mp3");
  run(after(0.2f, [this, spot] { reward(spot->position()); }));
  countOff();
}

void Phase2_Face::popPimple(Sprite* pimple) {
  pimple->hide();
  // Two at once, for a louder pop.
  audio().playEffect("pimple remove.mp3");
  audio().playEffect("pimple remove.mp3");
  addChild(ParticleSystem::create("New_pimple.plist"), kPopZ)->setPosition(pimple->position());
  // The pimple is only hidden, not removed, so its position can still be read half a second later.
  run(after(0.5f, [this, pimple] { reward(pimple->position()); }));
  countOff();
}

void Phase2_Face::countOff() {
  if (!isCountedOff()) return;
  HideCorHint();
  // The step advances after the call, not within it, so treatTargets can finish its loop over the
  // current tool's targets.
  scheduleOnce(0.5f, &Phase2_Face::releaseSpotTool);
}

void Phase2_Face::releaseSpotTool() {
  // Reads the entry of the current step, so it has to precede nextStep.
  tickChecklist();
  nextStep();
}

void Phase2_Face::changePanel() {
  panelHand->stopActions();
  scheduleOnce(0.1f, &Phase2_Face::move_tools_out);
  // The old icons go at 0.1 seconds, the new ones start in at 0.2 and arrive at 0.7, and the hand
  // points at the bud from 1.1.
  run(after(1.1f, [this] { panelHand->pointFrom(recordOf(FaceStep::Buds).handAt); }));
}

void Phase2_Face::move_tools_out() {
  // The first four entries of kFaceTools are the tools that are used up by now.
  for (const Tool& used : std::span(tools).first<4>()) used.icon->hide();
  scheduleOnce(0.1f, &Phase2_Face::move_tools_in);
}

void Phase2_Face::move_tools_in() {
  panelHand->hide();
  toolOf(FaceStep::Buds).icon->run(moveTo(0.5f, onPanel(251, 210)));
  toolOf(FaceStep::Botox).icon->run(moveTo(0.5f, onPanel(561, 194)));
}

// Each smudge takes a fresh bud.

void Phase2_Face::rubDirt(Sprite* dirt, Vec2 finger) {
  // Takes the bud away from the finger: from here it moves by itself, and a lift does not send it
  // back.
  phase = Phase::Working;
  parkMarkers();
  HideCorHint();
  dirt->run(fadeOut(0.8f));
  audio().playEffect("buds rubbibg.mp3");
  reward(dirt->position(), 0.5f);

  // The reaches are measured from the finger, not from the bud's last place: a finger at x = 480
  // sends it to 485, 470 and 485, in 0.6 seconds altogether.
  const auto rub = [finger](float reach) { return moveTo(0.2f, finger + Vec2{reach, 0}); };
  tool().sprite->setPosition({dirt->position().x, finger.y});
  tool().sprite->run(sequence(rub(5), rub(-10), rub(5), call([this] { release_bud(); })));
}

// Until the last smudge the cup goes on pulsing for the next bud, with no hand beside it.
void Phase2_Face::release_bud() {
  if (isCountedOff()) return releaseSpotTool();
  returnTool();
}

// The botox goes into five points, and the level is over.

void Phase2_Face::placeBotox(std::size_t point) {
  // Remembered for injectBotox, which runs at a later touch and has to know which point the
  // syringe is at.
  botoxPoint = point;
  const BotoxPoint& record = kBotoxPoints.at(point);
  parkMarkers();
  placeSyringe(record.syringeAt, record.tapAt);
  if (record.hurts) audio().playEffect("aw that was terrible it hurts .mp3");
}

void Phase2_Face::injectBotox() {
  inject(1.2f, &Phase2_Face::release_syringe2);
  // Null for the two points that have only a zone.
  if (Sprite* wrinkles = tool().targets.at(botoxPoint).blemish) wrinkles->run(fadeOut(0.5f));
  reward(kBotoxPoints.at(botoxPoint).rewardAt, 0.9f);
}

void Phase2_Face::release_syringe2() {
  logInfo("botox=%d", treatedCount());
  returnTool();
  // The point was counted when the syringe was placed, so after the fifth injection this is
  // already true.
  if (!isCountedOff()) return panelHand->show();
  dimTool(tool().icon, kDimmed);
  tickChecklist();
  run(sequence(delay(1.0f), SoundAction::create("WOW MY FACE IS GLOWING NOW .mp3", 2.5f)));
  // Allows for the one second of delay and the 2.5 given to the sound.
  scheduleOnce(3.5f, &Phase2_Face::level_complete);
}

void Phase2_Face::level_complete() {
  patient->startBlinking();
  endLevel(nextButton);
}

}  // namespace dornquill
