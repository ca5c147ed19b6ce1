// The two steps of phase1Eye_view2 that are drawn along the eyelid: the laser and the cream.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>

#include "eye/phase1Eye_view2.h"

namespace dornquill {
namespace {

constexpr int kUsedUp = 155;
constexpr Rect kLineStart = Rect::around({139, 594}, {55, 55});

// The slide that shows the stroke of the laser and of the cream.
constexpr Vec2 kSlideFrom{166, 500};
constexpr Vec2 kSlideTo{563, 560};
constexpr int kSlideRepeats = 100;

/// Up to a percentage of its stroke, a tool keeps this far to the right of the finger, at this height.
struct Leg {
  int upTo;
  float lead;
  float y;
};

constexpr int kToTheEnd = std::numeric_limits<int>::max();

constexpr float kLaserCeiling = onPanel(0, 752).y;
constexpr Vec2 kLaserTipOffset{-290, 100};
constexpr Vec2 kLaserSnap{456, 452};
constexpr Vec2 kLaserRest{396, 462};
constexpr float kLaserCountsFromX = 250;
constexpr int kLaserEnough = 85;
constexpr auto kLaserWay = std::to_array<Leg>({{16, 50, 452}, {28, 150, 450}, {74, 160, 450}, {kToTheEnd, 146, 500}});

constexpr float kCreamCountsFromX = 196;
constexpr auto kCreamWay = std::to_array<Leg>(
    {{24, -15, 650}, {69, 1, 620}, {79, 1, 650}, {85, 25, 650}, {93, 25, 710}, {kToTheEnd, 25, 730}});

Vec2 placeOnWay(std::span<const Leg> way, int percentage, float fingerX) {
  const Leg& leg = *std::ranges::lower_bound(way, percentage, {}, &Leg::upTo);
  return {fingerX + leg.lead, leg.y};
}

int percentageAt(float x, float zeroX, double pointsPerPercent) {
  return static_cast<int>(std::trunc(std::abs(x - zeroX)) / pointsPerPercent);
}

}  // namespace

// The laser's tip is taken to the start of the line. A second touch draws it along.

void phase1Eye_view2::pickLaser() {
  rubSoundId = playLoop("marker machine.mp3");
  pickUp("USE THE LASER.mp3");
  hints->RoundHint({153, 568}, 0);
}

void phase1Eye_view2::dragLaser(Vec2 point) {
  if (point.x < markPoint.x) return;
  if (stroke == Stroke::OffTheLine) return carryLaser(point);
  laser->setPosition(kLaserRest);
  if (stroke == Stroke::Drawing && point.x > kLaserCountsFromX) drawLaser(point);
}

void phase1Eye_view2::carryLaser(Vec2 point) {
  laserIcon->hide();
  const float heldUpY = std::min(laser->position().y, kLaserCeiling);
  carry(laser, {point.x, point.y <= kLaserCeiling ? point.y : heldUpY});
  laserTip->setPosition(point + kLaserTipOffset);
  if (!laserTip->meets(kLineStart)) return;
  stroke = Stroke::Placed;
  laser->setPosition(kLaserSnap);
  hints->HideHint();
  hints->OneWayHintAnimation(0, kSlideFrom, kSlideTo, kSlideRepeats);
}

void phase1Eye_view2::drawLaser(Vec2 point) {
  const int percentage = percentageAt(point.x, 300, 2);
  markPoint = point;
  laserBar->setPercentage(static_cast<float>(percentage));
  laser->setPosition(placeOnWay(kLaserWay, percentage, point.x));
  if (percentage >= kLaserEnough) finishLaser();
}

void phase1Eye_view2::releaseLaser(bool wasHeld) {
  if (stroke == Stroke::OffTheLine) {
    if (wasHeld) audio().stopEffect(rubSoundId);
    returnLaser();
    return putBack();
  }
  if (!wasHeld) HideCorHint();
  // Only a touch on the laser goes on, so the slide starts on it, however far along the line it was left.
  const Vec2 from{kSlideFrom.x + laser->position().x - kLaserRest.x, kSlideFrom.y};
  hints->OneWayHintAnimation(0, from, kSlideTo, kSlideRepeats);
}

void phase1Eye_view2::returnLaser() {
  laser->setPosition(kParked);
  laserIcon->show();
}

void phase1Eye_view2::finishLaser() {
  audio().stopAllEffects();
  laserBar->setPercentage(100);
  returnLaser();
  dimTool(laserIcon, kUsedUp);
  enableTool(creamIcon);
  panelHand->pointFrom(onPanel(360, 290));
  finishStep();
}

// The tube catches the start of the line and spreads its cream in the same move.

void phase1Eye_view2::pickCream() {
  creamIcon->setPicture("tube_use_eyelash.png");
  pickUp("APPLY THE CREAM .mp3");
  hints->OneWayHintAnimation(0, kSlideFrom, kSlideTo, kSlideRepeats);
}

void phase1Eye_view2::dragCream(Vec2 point) {
  if (point.x < creamMarkPoint.x) return;
  if (stroke == Stroke::Drawing) {
    playGated("ointment.mp3", kGateTime);
  } else {
    carry(creamIcon, point);
    if (!creamIcon->meets(kLineStart) || point.x <= kCreamCountsFromX) return;
    stroke = Stroke::Drawing;
    HintAnimation::StopScalingEffect(creamIcon);
    creamIcon->setRotation(180);
  }
  spreadCream(point);
}

void phase1Eye_view2::spreadCream(Vec2 point) {
  hints->HideHint();
  show_UI();
  const int percentage = percentageAt(point.x, 200, 1.7);
  creamMarkPoint = point;
  creamBar->setPercentage(static_cast<float>(percentage));
  creamIcon->setPosition(placeOnWay(kCreamWay, percentage, point.x));
  if (percentage >= 100) finishCream();
}

void phase1Eye_view2::releaseCream() {
  // As with the laser, the slide starts on the tube that lies on the line, since only a touch on it goes on.
  if (stroke == Stroke::Drawing) {
    const Vec2 from = creamIcon->position();
    return hints->OneWayHintAnimation(0, from, {kSlideTo.x, from.y}, kSlideRepeats);
  }
  returnCream();
  putBack();
}

void phase1Eye_view2::returnCream() {
  creamIcon->setPosition(kCreamHome);
  creamIcon->setRotation(0);
  creamIcon->setZ(kReturnedZ);
}

void phase1Eye_view2::finishCream() {
  returnCream();
  creamIcon->setPicture("p1ointment_icon.png");
  dimTool(creamIcon, kUsedUp);
  for (Sprite* mark : std::to_array<Sprite*>({laserBar, creamBar, antisepticLine, injuryLine})) mark->run(fadeOut(2));
  enableTool(scissorsIcon);
  panelHand->pointFrom(onPanel(493, 300));
  finishStep();
}

}  // namespace dornquill
