/*
 * Handles one tool at a time: it slides in, is picked up, follows the finger, and is either put
 * down or glides back to its slot. The hand's state lasts from pickUp() to putDown() or the end of
 * the touch. carry() and rubs() use the held tool unchecked, so they need one in hand, and rubs()
 * also needs an earlier addRubHint().
 */
#include "surgery/ClinicScene.h"

namespace dornquill {
namespace {

constexpr float kSlideTime = 0.5f;
constexpr int kRubsNeeded = 50;

}  // namespace

ClinicScene::ClinicScene(SceneId id, View view, OverlayZ z, float touchRest, Facing facing)
    : TreatmentScene(id, view, z), restAfterLift(touchRest) {
  const bool mirrored = facing == Facing::Mirrored;
  if (mirrored) setScaleX(-1);
  // In a mirrored scene, too, the buttons show at the top left and the right way round.
  levelButton = addBarButton(kLevelButtonPicture, SceneId::Level_Screen, mirrored ? 710 : 60, 100);
  // Each pair of places adds up to 770 (60 and 710, 180 and 590), so moving one means moving its
  // partner the other way.
  prevButton = addBarButton(kPrevButtonPicture, SceneId::Phase4_Nose1, mirrored ? 590 : 180, 50);
  for (Sprite* button : {levelButton, prevButton}) button->setFlippedX(mirrored);
}

Sprite* ClinicScene::addBarButton(std::string_view picture, SceneId target, float x, int z) {
  return addTopButton({picture, target, {x, kTopBarY}, z, Press::Squeeze});
}

void ClinicScene::addRubHint() {
  hintCircle = createSprite(this, "ph5_hint_circle.png", {70, 726}, 100);
  hintCircle->hide();
  createSprite(hintCircle, "ph5_hint_hand.png", {70, 70}, 100)
      ->run(forever(sequence(moveTo(0.5f, {70, 80}), moveTo(0.5f, {70, 60}))));
}

SoundId ClinicScene::playGuarded(const GuardedSound& sound) {
  if (isGuarded()) return SoundId::None;
  holdGuard(sound.seconds);
  return audio().playEffect(sound.file);
}

void ClinicScene::Tool_Entry(Sprite* tool, const ToolSlot& slot, float wait) {
  tool->run(sequence(delay(wait), moveTo(kSlideTime, slot.place)));
  // The arrow waits for the slide to end: a wait of 1 and an arrowLag of 0.2 bring it after 1.7
  // seconds.
  Tool_Indication(slot.arrow, wait + kSlideTime + slot.arrowLag);
}

void ClinicScene::Tool_Indication(Vec2 arrow, float wait) {
  hints->HideHint();
  hints->ShowArrowHint(arrow, 0, wait, Direction::Down);
}

void ClinicScene::pickUp(Sprite* tool, const ToolSlot& slot) {
  TapSound();
  hints->HideHint();
  // The rest of a slide would pull the tool off the finger, and off the place where it is put down.
  tool->stopActions();
  held = tool;
  heldSlot = slot;
}

void ClinicScene::carry(Vec2 position, int z) {
  hide_UI();
  held->setPosition(position);
  held->setZ(z);
}

void ClinicScene::putDown() {
  emptyHand();
  hints->HideHint();
}

void ClinicScene::emptyHand() {
  held = nullptr;
  if (hintCircle) hintCircle->hide();
}

bool ClinicScene::rubs(const Rect& target) {
  hintCircle->show();
  if (!held->meets(target)) return false;
  // Without this check, a rub under the guard would overwrite toolSoundId with the None that
  // playGuarded() returns. The rub counts either way.
  if (!isGuarded()) toolSoundId = playGuarded(kRubSound);
  ++rubCount;
  return true;
}

bool ClinicScene::finishRubbing() {
  // Lifting the finger does not reset the count, so 30 rubs, a release and 20 more are enough.
  if (rubCount < kRubsNeeded) return false;
  rubCount = 0;
  audio().stopAllEffects();
  return true;
}

void ClinicScene::ToolTouchEnd() {
  show_UI();
  HoldTouchOff(restAfterLift);
  if (!held) return;
  held->run(moveTo(heldSlot.returnTime, heldSlot.place));
  if (!heldSlot.oldArrowLingers) hints->HideHint();
  hints->ShowArrowHint(heldSlot.arrow, 0, heldSlot.returnArrowWait, Direction::Down);
  // Not putDown(), which would also hide the arrow that has just been asked for.
  emptyHand();
}

}  // namespace dornquill
