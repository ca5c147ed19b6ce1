/*
 * Layered pictures form the face, and independent timers and actions move it: whole layers for
 * breathing, two lid sprites for blinking, the eyeballs for looking. The flag idleAllowed decides
 * whether a glance may start; a glance uses it up, and ResetToNormal gives it back after
 * kCalmTime. Lifting the finger starts both the glance timer and the Clock, which leads to boredom
 * unless another touch resets it.
 */
#include "widgets/Main_Character.h"

#include "common/Announce.h"
#include "common/Helpers.h"

namespace dornquill {
namespace {

constexpr Vec2 kLeftEye{306.13f, 632.8f};
constexpr Vec2 kRightEye{462.87f, 633.8f};

constexpr float kGlanceReach = 9;
constexpr float kGlanceInterval = 5;
constexpr float kCalmTime = 1.8f;  ///< from one expression until she may glance again
constexpr int kSecondsToBoredom = 15;

// How far the eyes turn for each point that the finger is from the centre.
constexpr float kTouchPull = 0.006f;
constexpr float kDragPull = 0.017f;

// The two moves cancel out, so an uninterrupted glance ends where it began, after 1.9 seconds.
ActionPtr glance(float reach) {
  return sequence(moveBy(0.2f, {reach, 0}), delay(1.5f), moveBy(0.2f, {-reach, 0}));
}

}  // namespace

Main_Character::Main_Character() {
  reportScreen("Main_Character");
  hidePromotion();
  Character_Boy();
  startBlinking();
  schedule(3.0f, &Main_Character::Breathing);
  setTouchEnabled(true);
}

void Main_Character::Character_Boy() {
  // The eyes lie under the face and show through its holes.
  eyeLayer = addChild(Layer::create());
  createSprite(eyeLayer, "P7_Char_EyeWhitePart.png", {392.98f, 632.81f});
  // The resting place is kept beside the sprite, because looking overwrites the sprite's own
  // position. Offsets are added to it and so never pile up.
  eyeBalls = {{{createSprite(eyeLayer, "P7_Char_EyeBall.png", kLeftEye), kLeftEye},
               {createSprite(eyeLayer, "P7_Char_EyeBall.png", kRightEye), kRightEye}}};
  createSprite(eyeLayer, "P7_Char_Character.png", {383, 463});

  featureLayer = addChild(Layer::create());
  createSprite(featureLayer, "P7_Char_EyeBrow.png", {386, 695.7f});
  createSprite(featureLayer, "P7_Char_lips.png", {384, 488.04f});
  createSprite(featureLayer, "P7_Char_EyeLinner.png", {385, 633.8f});
  eyeLash = createSprite(featureLayer, "P7_Char_EyeLash.png", {383, 643.78f});
  closedEyes = createSprite(featureLayer, "P7_Char_EB.png", {385, 630.8f});
}

void Main_Character::Breathing() {
  // Up and down take 2 of the 3 seconds between calls. Moving the layers leaves the eyeballs'
  // positions within them untouched.
  for (Layer* layer : {eyeLayer, featureLayer}) layer->run(sequence(moveTo(1.0f, {0, 3}), moveTo(1.0f, {0, 0})));
}

// Eyelids

void Main_Character::setEyesShut(bool shut) {
  // A blink still running would soon undo the visibility set below.
  closedEyes->stopActions();
  eyeLash->stopActions();
  closedEyes->setVisible(shut);
  eyeLash->setVisible(!shut);
}

void Main_Character::eyes_open() {
  setEyesShut(false);
}

void Main_Character::startBlinking() {
  eyes_open();
  // Both loops last 5.3 seconds and start together, so the lashes vanish just as the closed lids
  // appear. Change the delays in both alike.
  closedEyes->run(forever(sequence(delay(5.0f), appear(), delay(0.3f), vanish())));
  eyeLash->run(forever(sequence(delay(5.0f), vanish(), delay(0.3f), appear())));
}

void Main_Character::Sleeping_Expression() {
  idleAllowed = false;
  // This keeps onTouchesEnded from starting the timers again.
  sleeping = true;
  unschedule(&Main_Character::Clock);
  unschedule(&Main_Character::Normal_Expression);
  unschedule(&Main_Character::Idle_Expression);
  setEyesShut(true);
}

// Where she looks

void Main_Character::look(Vec2 offset) {
  for (const EyeBall& eye : eyeBalls) eye.sprite->setPosition(eye.rest + offset);
}

void Main_Character::Sad_Expression() {
  idleAllowed = false;
  // The second half of a glance would otherwise push the eyes sideways from the lowered position.
  for (const EyeBall& eye : eyeBalls) eye.sprite->stopActions();
  look({0, -5});
}

void Main_Character::Normal_Expression() {
  idleAllowed = false;
  look({0, 0});
  scheduleOnce(kCalmTime, &Main_Character::ResetToNormal);
}

void Main_Character::Idle_Expression() {
  // Reading and clearing the flag in one step means that further calls do nothing until it is
  // given back.
  if (!std::exchange(idleAllowed, false)) return;
  const float reach = dice().flipCoin() ? kGlanceReach : -kGlanceReach;
  for (const EyeBall& eye : eyeBalls) eye.sprite->run(glance(reach));
  scheduleOnce(kCalmTime, &Main_Character::ResetToNormal);
}

void Main_Character::Clock() {
  if (++clockTicks != kSecondsToBoredom) return;
  unschedule(&Main_Character::Idle_Expression);
  unschedule(&Main_Character::Clock);
  idleAllowed = false;
  for (const EyeBall& eye : eyeBalls) {
    eye.sprite->stopActions();
    // The glances are relative and may start from a displaced eye, so the moveTo is what brings it
    // back to its exact place.
    eye.sprite->run(sequence(glance(-kGlanceReach), glance(kGlanceReach), delay(1.0f), moveTo(0.2f, eye.rest),
                             after(1.0f, [this] { Sad_Expression(); })));
  }
}

// The finger

bool Main_Character::onTouchesBegan(Vec2 point) {
  clockTicks = 0;
  unschedule(&Main_Character::Clock);
  idleAllowed = false;
  // A touch 200 points right of the centre turns the eyes by 1.2 points; dragging there turns them
  // by 3.4.
  look((point - kCentre) * kTouchPull);
  return true;
}

void Main_Character::onTouchesMoved(Vec2 point) {
  look((point - kCentre) * kDragPull);
}

void Main_Character::onTouchesEnded(Vec2 /*point*/) {
  if (gameState.Runnnig_View != kEyeView && !sleeping) {
    schedule(1.0f, &Main_Character::Clock);
    schedule(kGlanceInterval, &Main_Character::Idle_Expression);
  }
  idleAllowed = true;
  for (const EyeBall& eye : eyeBalls) {
    eye.sprite->stopActions();
    eye.sprite->run(moveTo(0.2f, eye.rest));
  }
}

}  // namespace dornquill
