/*
 * Runs the face scene as a chain of steps: the roll is carried to the head, taps wrap the bandage,
 * a picture marks the time jump, taps unwrap it, and the cotton work follows. The current step
 * decides what a touch can act on. A tap on the waiting roll takes one pass off the front of
 * passesLeft and plays it as actions, the last of which readies the next pass or ends the stage.
 * stripsLaid joins the two halves: wrapping counts it up and unwrapping counts it down again.
 */
#include "aftercare/FaceSurgeryView.h"

#include "widgets/TagChange.h"

namespace dornquill {
namespace {

constexpr float kRestAfterLift = 0.5f;

constexpr ToolSlot kRollSlot{.place = {683, 253},
                             .arrow = {683, 400},
                             .arrowLag = 0.1f,
                             .returnTime = 0.5f,
                             .returnArrowWait = 0.6f,
                             .oldArrowLingers = true};
constexpr int kRollZ = 5;
/// The left cheek. On its way to the arrow beside the head the roll's box meets it, and the roll is put on.
constexpr Rect kRollTarget{187.32f, 510, 100, 100};
constexpr Vec2 kRollTargetArrow{51.55f, 685.71f};
constexpr Vec2 kNose{386, 499.02f};

/// The roll's tag, once it is on the head.
enum RollTag : int { kRolling = 3, kAwaitsTap = 10 };

// Delays the shift of the top bar and the arrival of the picture alike, so that both happen at the
// same moment.
constexpr float kFiveDaysWait = 1;
constexpr int kFiveDaysZ = 10;
constexpr Vec2 kNextButton{235.24f, 200.51f};
/// The five-days-later picture has its room for the top bar in the middle.
constexpr Vec2 kTopBarShift{270, 0};

// The start is not part of the action: the roll sets out from where it stands, so placeRoll() must
// have put it at the pass's start.
ActionPtr pathOf(const Pass& pass) {
  if (!pass.curve) return moveTo(pass.pace.pathTime, pass.end);
  return bezierTo(pass.pace.pathTime, pass.curve->first, pass.curve->second, pass.end);
}

ActionPtr turnsOf(const Pass& pass) {
  std::vector<ActionPtr> steps;
  // The array has room for three turns, but a kAcross pass uses two. Its third entry is only a
  // default 0 and must not be played.
  for (const float degrees : std::span(pass.turns).first(pass.pace.turns)) {
    steps.push_back(rotateTo(pass.pace.turnTime, degrees));
  }
  steps.push_back(delay(pass.pace.rest));
  return sequence(std::move(steps));
}

/// `order` is the strip's place among those of its pass, from 0.
void rollStrip(ProgressBar& strip, const Pace& pace, std::size_t order, float percent) {
  // The strips of one pass overlap in time. With kRoundTheJaw they start at 0, 0.5 and 1.0 seconds
  // and take 0.7 each, so the last is complete after 1.7.
  strip.run(sequence(delay(kStripStagger * static_cast<float>(order)), progressTo(strip, pace.stripTime, percent)));
}

}  // namespace

FaceSurgeryView::FaceSurgeryView()
    : AftercareScene(SceneId::FaceSurgeryView, kStoryView, {.hints = 1000, .particles = 100}, kRestAfterLift) {
  createSprite(this, "ph6_bg.png", kCentre);
  buildPatient();
  buildCuts();
  // bandageStrips keeps the order of kStrips, which stripsLaid relies on as an index.
  for (const Strip& strip : kStrips) {
    bandageStrips.push_back(createBar(this, strip.picture, strip.reveal, strip.place, strip.z));
  }
  beforeAfterPicture = createSprite(this, "ph6_face_before_after_screen.png", kParked, kFiveDaysZ);
  nextButton = createSprite(this, kNextButtonPicture, kParked, kFiveDaysZ);

  bandageRoll = createSprite(this, "ph6_bandage_move.png", {1300, kRollSlot.place.y}, kRollZ);
  Tool_Entry(bandageRoll, kRollSlot, 0);
  scheduleOnce(1.0f, &FaceSurgeryView::Start_Vocal);
}

void FaceSurgeryView::buildPatient() {
  const auto add = [this](std::string_view picture) { return createSprite(this, picture, kCentre); };
  add("ph6_char_body.png");
  add("ph6_char_whitePart.png");
  add("ph6_char_face.png");
  add("ph6_char_eyeball.png");
  add("ph6_char_eyeLinear.png");
  eyelids = {add("ph6_char_eyeOpen.png"), add("ph6_char_eyeClose.png")};
  add("ph6_char_LipsNormal.png");
  add("ph6_char_EyebrowHappy.png");
  add("ph6_char_hair.png");
  dottedLine = createSprite(this, "ph6_face_dotted_line.png", {388, 426});
  eyelids.eyeBlink();
}

void FaceSurgeryView::Start_Vocal() {
  audio().playEffect("let's do the surgery on the face.mp3");
}

void FaceSurgeryView::onTouchDown(Vec2 point) {
  switch (step) {
    case Step::CarryRoll: return pickRoll(point);
    case Step::Wrap:
    case Step::Unwrap: return tapRoll(point);
    case Step::FiveDays: return pressNext(point);
    case Step::CarryCotton: return pickCotton(point);
    default: return;
  }
}

void FaceSurgeryView::onTouchesMoved(Vec2 point) {
  // The trace is asked about first because the cotton was put down when it met the cut, so it is
  // no longer the held tool.
  if (step == Step::Trace) {
    trace();
  } else if (heldTool() == bandageRoll) {
    dragRoll(point);
  } else if (heldTool()) {
    dragCotton(point);
  }
}

void FaceSurgeryView::onTouchesEnded(Vec2 point) {
  logInfo("%.2f,%.2f", point.x, point.y);
  ToolTouchEnd();
}

void FaceSurgeryView::ToolTouchEnd() {
  // This concerns a cotton let go short of its cut. One that has met the cut has already moved the
  // step on, and the eyes stay closed.
  if (step == Step::CarryCotton && heldTool()) eyelids.eyeBlink();
  if (step == Step::Trace) pointAtCotton();
  AftercareScene::ToolTouchEnd();
}

// The head bandage.

void FaceSurgeryView::pickRoll(Vec2 point) {
  if (!bandageRoll->contains(point) || bandageRoll->isBusy()) return;
  // Silences a line still playing, such as that of Start_Vocal(). It has to come before
  // playGuarded(), or it would cut off the new line too.
  audio().stopAllEffects();
  pickUp(bandageRoll, kRollSlot);
  playGuarded({"apply the bandage on the scar.mp3", 2.51f});
  Tool_Indication(kRollTargetArrow, 0.1f);
}

void FaceSurgeryView::dragRoll(Vec2 finger) {
  carry(finger + kAboveFinger);
  if (!bandageRoll->meets(kRollTarget)) return;
  putDown();
  eyelids.eyeClose();
  step = Step::Wrap;
  beginPasses(kWraps);
}

void FaceSurgeryView::beginPasses(std::span<const Pass> passes) {
  // Only a view of the table is kept, so the passes must outlive the stage, as the constants
  // kWraps and kUnwraps do. They must not be empty, since the first is read at once.
  passesLeft = passes;
  placeRoll();
  bandageRoll->setTag(kAwaitsTap);
  hints->ShowTapHintHand(passes.front().hint, 0, 0.1f);
}

void FaceSurgeryView::placeRoll() {
  bandageRoll->setPosition(passesLeft.front().start);
  bandageRoll->setRotation(passesLeft.front().rotation);
}

void FaceSurgeryView::tapRoll(Vec2 point) {
  // The tag blocks taps while the roll is on its way. A second tap then would use up another pass
  // and start its strips too early.
  if (!bandageRoll->contains(point) || bandageRoll->tag() != kAwaitsTap) return;
  TapSound();
  hints->HideHint();
  if (step == Step::Wrap) {
    Bandage_Apply();
  } else {
    Bandage_Remove();
  }
}

void FaceSurgeryView::Bandage_Apply() {
  const Pace& pace = passesLeft.front().pace;
  // The first wrap lays strips 0 to 2 and the other six lay one each, 3 to 8, which leaves
  // stripsLaid at 9. This comes before makePass(), which drops the pass whose pace is read here.
  for (std::size_t order = 0; order < pace.strips; ++order)
    rollStrip(*bandageStrips.at(stripsLaid++), pace, order, 100);
  makePass();
}

void FaceSurgeryView::Bandage_Remove() {
  const Pace& pace = passesLeft.front().pace;
  // Counts down before use: from 9, the first unwrap takes strip 8, and the last takes 2, 1 and 0.
  for (std::size_t order = 0; order < pace.strips; ++order) rollStrip(*bandageStrips.at(--stripsLaid), pace, order, 0);
  makePass();
}

void FaceSurgeryView::makePass() {
  const Pass& pass = passesLeft.front();
  // Dropped before endOfPass() is called, which tells the last pass by the empty rest. The
  // reference stays good, for it points into the table and not into the span.
  passesLeft = passesLeft.subspan(1);
  playLoop("bandage apply release.mp3");
  bandageRoll->setTag(kRolling);
  bandageRoll->run(pathOf(pass));
  // The turns, not the path, mark the end of a pass, as they last longer: 2 × 0.5 + 0.3 = 1.3
  // seconds against 0.8 for kAcross, and 1.76 against 1.4 for kRoundTheJaw. The hint's waits, 1.5
  // and 1.8, are longer still, so it shows when the roll is ready.
  bandageRoll->run(sequence(turnsOf(pass), call([] { audio().stopAllEffects(); }), endOfPass()));
  if (!passesLeft.empty()) hints->ShowTapHintHand(passesLeft.front().hint, 0, pass.pace.hintWait);
}

ActionPtr FaceSurgeryView::endOfPass() {
  if (passesLeft.empty()) return call([this] { finishPasses(); });
  // The tag changes last, so the roll can be tapped only once it stands at the next start.
  return sequence(call([this] { placeRoll(); }), TagChange::create(kAwaitsTap));
}

void FaceSurgeryView::finishPasses() {
  bandageRoll->setPosition(kParked);
  reward(kNose);
  if (step == Step::Wrap) {
    showFiveDaysLater();
  } else {
    eyelids.eyeBlink();
    offerCotton(cleaningTool);
  }
}

// Five days later.

void FaceSurgeryView::showFiveDaysLater() {
  // Set at once, although the button comes later. Until then it is parked, and taps on the roll no
  // longer count.
  step = Step::FiveDays;
  shiftTopBar(kFiveDaysWait, kTopBarShift);
  nextButton->run(after(kFiveDaysWait, [this] {
    beforeAfterPicture->setPosition(kCentre);
    nextButton->setPosition(kNextButton);
    ScaleInOutEffect(nextButton);
    audio().playEffect("5 days later.mp3");
  }));
}

void FaceSurgeryView::pressNext(Vec2 point) {
  if (!nextButton->contains(point)) return;
  TapSound();
  audio().playEffect("remove the bandages from the wounds.mp3");
  for (Sprite* gone : {nextButton, beforeAfterPicture, dottedLine}) gone->setPosition(kParked);
  // The move is relative, so the exact opposite offset brings the buttons back.
  shiftTopBar(0, -kTopBarShift);
  step = Step::Unwrap;
  beginPasses(kUnwraps);
}

void FaceSurgeryView::shiftTopBar(float wait, Vec2 offset) {
  for (Sprite* button : {levelButton, prevButton}) button->run(sequence(delay(wait), moveBy(0, offset)));
}

}  // namespace dornquill
