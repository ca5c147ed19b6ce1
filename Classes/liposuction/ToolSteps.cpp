#include "liposuction/LiposuctionScene.h"

namespace dornquill {
namespace {

/// A hint that asks for taps on a placed tool has to show over it.
constexpr int kHintsOverToolsZ = 200;
constexpr int kHintsUnderToolsZ = 100;

constexpr Vec2 kSyringeTipFromFinger{7, 190};
constexpr int kInjectionTaps = 3;

constexpr Vec2 kScalpelFromFinger{150, 100};
/// How far to the right of the finger, and how far above it, the scalpel cuts.
constexpr Size kCutReach{200, 100};
constexpr GuardedSound kCutSound{"scalpel cut.mp3", 1.83f};

constexpr Vec2 kHandOnMachineButton{133.41f, 660.76f};

/// Stands in for the tip of the syringe or the needle.
constexpr Rect probe(Vec2 tip, float side = kTipSide) {
  return Rect::around(tip, {side, side});
}

}  // namespace

void LiposuctionScene::placeTool(Vec2 rest) {
  putDown();
  tool->setPosition(rest);
  stage = Stage::Placed;
}

// The syringe

bool LiposuctionScene::dragSyringe(Vec2 finger, const Injection& injection) {
  if (!probe(finger + kSyringeTipFromFinger).meets(injection.target)) return false;
  interruptWith("be careful with the injection.mp3");
  heldTool()->setRotation(0);
  heldTool()->setPosition(injection.rest);
  putDown();
  injectionTaps = 0;
  hints->setZ(kHintsOverToolsZ);
  hints->BlinkHint(injection.hand);
  return true;
}

bool LiposuctionScene::pressSyringe(Sprite* syringe, const Injection& injection) {
  audio().playEffect("injection.mp3");
  ++injectionTaps;
  syringe->setPicture(numbered("ph5_tool_use4_%d.png", injectionTaps + 1));
  if (injectionTaps < kInjectionTaps) return false;
  hints->setZ(kHintsUnderToolsZ);
  syringe->run(sequence(delay(0.2f), moveTo(injection.exitTime, kParked)));
  return true;
}

void LiposuctionScene::tapSyringe() {
  if (!pressSyringe(tool, site().injection)) return;
  tickOff(kInjected);
  ToolCompletePar(site().injection.burst);
  wound->markLine(0.7f);
  offer(Tool::Scalpel, 0.2f);
}

// The scalpel

void LiposuctionScene::dragScalpel(Vec2 finger) {
  carry(finger + kScalpelFromFinger);
  if (!tool->meets(site().cut.target)) return;
  placeTool(site().cut.rest);
  showCutSlide();
}

void LiposuctionScene::showCutSlide() {
  // The slide keeps its place beside the scalpel, and its length, wherever the cut has taken the scalpel.
  const Cut& cut = site().cut;
  const Vec2 from = tool->position() + (cut.slideFrom - cut.rest);
  hints->OneWayHintAnimation(0.1f, from, from + (cut.slideTo - cut.slideFrom));
}

void LiposuctionScene::armScalpel() {
  stage = Stage::Cutting;
  if (site().cut.armingHidesSlide) hints->HideHint();
}

void LiposuctionScene::cut(Vec2 finger) {
  hide_UI();
  const Vec2 next = wound->nextCutPoint();
  if (!Rect{finger.x, finger.y, kCutReach.width, kCutReach.height}.contains(next)) return;
  playGuarded(kCutSound);
  hints->HideHint();
  tool->setPosition(next);
  wound->cutFurther();
  if (area->cutLog) logInfo(area->cutLog, wound->openness());
  if (!wound->isOpen()) return;

  audio().stopAllEffects();
  tickOff(kCutOpen);
  ToolCompletePar(site().cut.burst);
  tool->setPosition(kParked);
  offer(Tool::Suction, 0.2f);
}

// The suction machine

void LiposuctionScene::dragSuctionTool() {
  if (!tool->meets(site().suction.target)) return;
  placeTool(kParked);
  machineLayer->setUp(site().suction);
  askForPress(SuctionMachine::kArrivalTime + 0.1f);
}

void LiposuctionScene::askForPress(float wait) {
  hints->setZ(kHintsOverToolsZ);
  hints->ShowTapHintHand(kHandOnMachineButton, 0, wait);
}

void LiposuctionScene::finishPump() {
  if (!machineLayer->isDone()) return askForPress(0.1f);
  hints->setZ(kHintsUnderToolsZ);
  tickOff(kPumped);
  ToolCompletePar(site().suction.burst);
  machineLayer->putAway();
  offer(Tool::Cotton, 0.1f);
}

// The cotton and the lotion

void LiposuctionScene::rubWith(const Rect& target, Tick tick, Tool next) {
  if (!rubs(target)) return;
  hints->HideHint();
  if (!finishRubbing()) return;
  tickOff(tick);
  ToolCompletePar(site().rubbing.burst);
  putDown();
  tool->run(moveTo(kToolExitTime, kParked));
  offer(next, 0.1f);
}

// The needle

void LiposuctionScene::dragNeedle(Vec2 finger) {
  const Stitching& stitching = site().stitching;
  carry(finger + stitching.needleFromFinger);
  if (!probe(finger + stitching.tipFromFinger, stitching.tipSide).meets(stitching.target)) return;
  interruptWith("be careful while taking stitches.mp3");
  placeTool(stitching.rest);
  askForStitch();
}

void LiposuctionScene::askForStitch() {
  // Each stitch leaves the needle higher, and the hand goes with it.
  const Stitching& stitching = site().stitching;
  hints->setZ(kHintsOverToolsZ);
  hints->ShowTapHintHand(stitching.hand + (tool->position() - stitching.rest), 0, 0.1f);
}

void LiposuctionScene::swingNeedle() {
  audio().playEffect("stitch.mp3");
  HoldTouchOff(0.6f);
  tool->run(sequence(together(rotateTo(0.5f, -30), moveBy(0.5f, {-30, 0})), moveBy(0, site().stitching.lift),
                     rotateTo(0, kindOf(Tool::Needle).rotation), call([this] { finishStitch(); })));
}

void LiposuctionScene::finishStitch() {
  // Only the touch's rest after a tap keeps swings from overlapping; one that ends after the last stitch does nothing.
  if (wound->isClosed()) return;
  hints->HideHint();
  wound->stitch();
  if (!wound->isClosed()) return askForStitch();
  hints->setZ(kHintsUnderToolsZ);
  tickOff(kStitched);
  ToolCompletePar(site().stitching.burst);
  tool->run(moveTo(kToolExitTime, kParked));
  offer(Tool::FirstBandage, 0.2f);
}

// The bandages

bool LiposuctionScene::appliesBandage(std::string_view picture) {
  const Dressing& dressing = site().dressing;
  if (!tool->meets(dressing.target)) return false;
  audio().playEffect("bandage apply.mp3");
  ToolCompletePar(dressing.burst);
  placeTool(dressing.rest);
  tool->setPicture(picture);
  tool->setRotation(site().wound.rotation);
  return true;
}

void LiposuctionScene::dragFirstBandage() {
  if (!appliesBandage(site().dressing.firstPicture)) return;
  if (site().dressing.removesStitches) wound->removeStitches();
  offer(Tool::SecondBandage, 0.1f);
}

void LiposuctionScene::dragSecondBandage() {
  if (!appliesBandage(site().dressing.secondPicture)) return;
  tickOff(kBandaged);
  left_side_char_entry();
}

}  // namespace dornquill
