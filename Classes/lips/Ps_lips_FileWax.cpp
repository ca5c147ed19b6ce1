// The upper lip: a wax strip for each side.

#include <algorithm>

#include "lips/Ps_lips_File.h"

namespace dornquill {
namespace {

constexpr std::string_view kStripPicture = "lipsZoomWaxStrip1.png";
constexpr std::string_view kPulledStripPicture = "lipsZoomWaxStrip2.png";
constexpr std::string_view kHairPicture = "lipsZoomMuchh.png";

/// Logs the strips laid. Each strip is laid once: the first is logged on the right side only, the second on either.
void logLaidStrip(bool isSecondStrip, bool isOnTheRight) {
  constexpr int kLaidOnce = 1;
  // The left side has no line for a first strip.
  if (!isSecondStrip) {
    if (isOnTheRight) logInfo("intersect_tag_1_2=%d", kLaidOnce);
  } else if (isOnTheRight) {
    logInfo("intersect_2=%d", kLaidOnce);
  } else {
    logInfo("intersect_1=%d", kLaidOnce);
  }
}

}  // namespace

void Ps_lips_File::createUpperLip() {
  auto& [left, right] = sides;
  // Each assignment replaces the whole Side and clears its sprite pointers, so it has to come
  // before the sprites are created. The left side must stay first, because layStrip() takes the
  // last one for the right.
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

  // One sprite is carried for both halves. The strips that lie on the lip are separate sprites,
  // which stay hidden until they are needed.
  strip = createSprite(this, kStripPicture, kParked);
  strip->setScale(0.6f);
  strip->hide();
}

void Ps_lips_File::pickStrip() {
  // True until the first strip is laid, so a strip let go early brings the badge back, and the
  // second strip comes without it.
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
    // Returns at the first half that is met, so one strip cannot be laid on both. A half that has
    // its strip is passed over.
    if (side.pending && strip->meets(*side.hair)) return layStrip(side);
  }
}

void Ps_lips_File::layStrip(Side& side) {
  TapSound();
  // Two strips laid within a second share one sound, a second after the later one.
  unschedule(&Ps_lips_File::sndWax);
  scheduleOnce(1.0f, &Ps_lips_File::sndWax);
  putStripAway();
  // Must come before the checks below, which count what is left. After the first strip one side is
  // still pending and the box is offered again; after the second none is, and the step moves on.
  side.pending = false;
  logLaidStrip(std::ranges::none_of(sides, &Side::pending), &side == &sides.back());
  removeHair(side);
  if (std::ranges::any_of(sides, &Side::pending)) return offerStrip();

  step = Step::WaxSetting;
  // The second strip takes 0.7 + 0.3 = 1 s to come off, so the cotton is offered while it is still
  // on the lip.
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
  // The steps run after this method has returned and hold side by reference, so it must be an
  // element of the member array sides and not a local copy. Each half uses its own sprites, so
  // both removals can run at the same time.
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

}  // namespace dornquill
