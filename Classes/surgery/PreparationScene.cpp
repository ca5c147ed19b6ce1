/*
 * Leads the player through tissue, syringe, marker, cloth and lamp, one step at a time. The step
 * and the tool's state together decide what a touch means: a touch down picks the tool, moves go
 * to the scene's own drag functions, and these place the tool or finish the step. finishStep()
 * then clears up and offers the next tool. The panel and the panel hand must exist before the
 * first touch, and the face cloth and lamp before the cloth step ends, since they are used
 * unchecked.
 */
#include "surgery/PreparationScene.h"

namespace dornquill {
namespace {

constexpr float kWipeStrokeTime = 0.5f;
constexpr float kTapWait = 0.1f;
constexpr float kPlungerPictureTime = 0.4f;
constexpr float kInjectionTime = 2.1f;
constexpr Vec2 kReleasedLamp{743, 623};

}  // namespace

// Building

void PreparationScene::addPanel(const PreparationPanel& record) {
  panel = &record;
  createSprite(this, record.picture, record.place, record.z);
  for (const PreparationTool& entry : record.tools) {
    Sprite* entryIcon = icons.emplace_back(createSprite(this, entry.icon, entry.place, record.iconZ));
    entryIcon->setRotation(entry.iconRotation);
    entryIcon->setOpacity(record.waitingOpacity);
    // Without a carried picture the icon goes into both lists, and icon() and tool() are then the
    // same sprite.
    tools.push_back(entry.carried.empty() ? entryIcon : createSprite(this, entry.carried, kParked, record.carriedZ));
  }
  // Comes before popIn(), which sets the scale to 0 and must have the last word on it.
  enableTool(icon());
  popIn({icons[0], icons[1], icons[2], icons[3]});
}

void PreparationScene::addFaceCloth(std::string_view picture, Vec2 place, int z) {
  towelOnFace = createSprite(this, picture, place, z);
  towelOnFace->hide();
}

void PreparationScene::addLamp(const SurgicalLamp& record) {
  lampRecord = &record;
  lamp = createSprite(this, record.unlit, record.place, record.z);
  lamp->setOpacity(record.waitingOpacity);
  // The rest of the arm is a picture of its own, as the lamp's box decides when its light has arrived.
  createSprite(lamp, "lamp_arm.png", record.armJoint, -1)->setAnchor({0, 0.5f});
}

// Touches

void PreparationScene::onTouchDown(Vec2 point) {
  // The lamp is asked about first because it has no icon: as step 5 it would look up index 4 of
  // four, and at() would throw.
  if (step == Step::Lamp) {
    if (lampGrip().contains(point)) grabLamp();
  } else if (toolState == ToolState::Placed || toolState == ToolState::Drawing) {
    touchPlacedTool(point);
  } else if (picks(icon(), point)) {
    pickTool();
  }
}

void PreparationScene::touchPlacedTool(Vec2 point) {
  if (step == Step::Marker) {
    beginStroke(point);
  } else if (step == Step::Syringe && tool()->contains(point)) {
    hints->HideRoundHint();
    tapSyringe();
    scheduleOnce(kTapWait, &PreparationScene::syringe);
  }
}

void PreparationScene::onTouchesMoved(Vec2 point) {
  if (toolState == ToolState::Held) {
    dragHeldTool(point);
  } else if (toolState == ToolState::Drawing) {
    drawStroke(point);
  }
}

void PreparationScene::dragHeldTool(Vec2 point) {
  // carryTo() needs a tool record, and the lamp has none. dragLamp() moves it instead.
  if (step != Step::Lamp) carryTo(point);
  hasFollowedFinger = true;
  switch (step) {
    case Step::Tissue: return dragTissue();
    case Step::Syringe: return dragSyringe(point);
    case Step::Marker: return dragMarker(point);
    case Step::Cloth: return dragCloth();
    // The pulse from offerLamp() runs on through the grab and ends with the first move.
    case Step::Lamp: lamp->stopActions(); return dragLamp(point);
  }
}

void PreparationScene::onTouchesEnded(Vec2 point) {
  noteTouchEnd(point);
  // A Placed tool matches none of these branches, so lifting the finger leaves it on the patient.
  if (toolState == ToolState::Drawing) {
    endStroke();
  } else if (toolState == ToolState::Held && step == Step::Lamp) {
    releaseLamp();
  } else if (toolState == ToolState::Held && !(hasFollowedFinger && staysInHand(point))) {
    letGo();
  }
}

// Any of the four tools

void PreparationScene::pickTool() {
  const PreparationTool& record = toolRecord();
  toolState = ToolState::Held;
  hasFollowedFinger = false;
  promptOnce(record.prompt, record.promptHushes ? Hush::Others : Hush::Nothing);
  TapSound();
  panelHand->hide();
  ShowCorHint(static_cast<int>(step));
  hints->RoundHint(record.ring, record.ringWait);
  HintAnimation::ToolPut(tool());
}

void PreparationScene::returnToPanel() {
  const PreparationTool& record = toolRecord();
  toolState = ToolState::Resting;
  // Parks the tool before the icon is placed: where the two are one sprite, the icon's place must
  // win.
  tool()->setPosition(kParked);
  icon()->setPosition(record.place);
  icon()->setPicture(record.icon);
  icon()->setRotation(record.iconRotation);
  icon()->setZ(panel->iconZ);
  icon()->show();
  hints->HideHint();
  HideCorHint();
}

void PreparationScene::letGo() {
  returnToPanel();
  enableTool(icon());
  panelHand->show();
}

void PreparationScene::finishStep() {
  const PreparationTool& record = toolRecord();
  returnToPanel();
  dimTool(icon(), record.usedOpacity);
  // Overrides the slant that returnToPanel() has just restored, so a used icon lies straight.
  icon()->setRotation(0);
  if (!record.usedIcon.empty()) icon()->setPicture(record.usedIcon);

  tickOff(static_cast<int>(step));
  board->Board_Tool_Complete_Action();
  if (record.reward) reward(*record.reward, record.rewardWait);
  // Releases the lock that wipe() or inject() has taken, as their timers end here by default.
  unlockInput();

  // Up to here icon() meant the finished tool; from here it means the next. Tissue is 1 and
  // becomes Syringe, 2, which is found at index 1.
  step = static_cast<Step>(static_cast<int>(step) + 1);
  if (step == Step::Lamp) {
    offerLamp();
  } else {
    enableTool(icon());
  }
  indication();
}

void PreparationScene::indication() {
  if (step == Step::Lamp) panelHand->setRotation(lampRecord->handRotation);
  panelHand->pointFrom(step == Step::Lamp ? lampRecord->hand : toolRecord().hand);
}

// The steps

void PreparationScene::wipe(const TissueWipe& record) {
  toolState = ToolState::Placed;
  lockInput();
  hints->HideRoundHint();
  playGated(record.sound, record.seconds, Playback::Loop);
  std::vector<ActionPtr> strokes;
  // The strokes are relative and count from record.start. Four of half a second take 2 seconds,
  // which fits into the default 2.1 before Tissue_use_over().
  for (const float reach : record.strokes) strokes.push_back(moveBy(kWipeStrokeTime, {reach, 0}));
  tool()->setPosition(record.start);
  tool()->run(sequence(std::move(strokes)));
  scheduleOnce(record.seconds, &PreparationScene::Tissue_use_over);
}

void PreparationScene::placeSyringe(Vec2 place, Vec2 ring) {
  toolState = ToolState::Placed;
  tool()->setPosition(place);
  hints->RoundHint(ring, toolRecord().ringWait);
}

void PreparationScene::inject(const std::vector<std::string>& pictures) {
  lockInput();
  tool()->run(animate(*tool(), pictures, kPlungerPictureTime));
  // This timer ends the step, not the animation, so a longer list of pictures would not delay it.
  scheduleOnce(kInjectionTime, &PreparationScene::syringe_use_over);
}

void PreparationScene::coverFace() {
  audio().playEffect("cloth put on face.mp3");
  towelOnFace->show();
  finishStep();
}

void PreparationScene::offerLamp() {
  lamp->setOpacity(kOpaque);
  lamp->run(forever(pulse(1.0f, 1.1f)));
}

void PreparationScene::grabLamp() {
  toolState = ToolState::Held;
  panelHand->hide();
  lamp->setPicture(lampRecord->lit);
  hints->OneWayHintAnimation(0, lampRecord->slideFrom, lampRecord->slideTo);
}

void PreparationScene::releaseLamp() {
  toolState = ToolState::Resting;
  panelHand->show();
  lamp->setPicture(lampRecord->unlit);
  // The lamp jumps to this fixed place, not to the one in its record. The step stays at Lamp, so
  // it can be grabbed again.
  lamp->setPosition(kReleasedLamp);
  hints->HideHint();
}

}  // namespace dornquill
