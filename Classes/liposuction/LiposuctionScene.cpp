/*
 * Carries out an operation plan area by area. left_side_char_entry() begins an area and waits for
 * a tap on the body, which makes enterArea() offer the first tool. From then on the touch handlers
 * choose the reaction by stage and current tool, while targets and arrows come from the area's
 * site. When no area is left, the scene hands over to the plan's next one.
 */
#include "liposuction/LiposuctionScene.h"

namespace dornquill {
namespace {

constexpr Vec2 kToolsOffStage{-500, 640};
constexpr float kHandOverWait = 0.5f;
/// Takes a mirrored scene's small board to the top right, clear of the tools.
constexpr Vec2 kMirroredBoardShift{665.54f, 40 + I5_Height * 2.9f};

}  // namespace

// The base class is initialised before operation, so it reads the plan while that is still whole;
// the body has to use operation, as plan has been moved from. areas.front() needs a plan with at
// least one area.
LiposuctionScene::LiposuctionScene(Operation plan)
    : ClinicScene(plan.id, plan.areas.front().view, {.hints = plan.hintsZ}, kTouchRest, plan.facing),
      operation(std::move(plan)) {
  createSprite(this, "ph5_bg.png", kCentre)->setScaleY(operation.backgroundStretch);
  patientLayer = addChild(std::make_unique<Node>());
  createSprite(patientLayer, operation.closeUp, kCentre);
  machineLayer = addChild(std::make_unique<SuctionMachine>(), 1);
  addRubHint();
}

// Areas

void LiposuctionScene::left_side_char_entry() {
  // With two areas the first two calls begin them, and a third finds areasBegun at 2 and leaves
  // for the next scene instead.
  if (areasBegun == operation.areas.size()) {
    stage = Stage::Idle;
    prepareFor(operation.next, kCut);
    run(after(kHandOverWait, [this] { leaveFor(operation.next, kCut); }));
    return;
  }
  // area points into operation.areas, so that list must not grow or shrink while the scene runs.
  area = &operation.areas.at(areasBegun++);
  if (areasBegun == 1) showChecklist();
  wound = patientLayer->addChild(std::make_unique<Wound>(site().wound));
  stage = Stage::AwaitingTap;
  hints->HideHint();
  hints->ShowTapHintHand(site().entry.hand, 0, site().entry.handWait);
  interruptWith("tap on the body part.mp3");
}

void LiposuctionScene::enterArea() {
  // The finished checklist of the area before has stayed up until now.
  if (areasBegun > 1) showChecklist();
  TapSound();
  offer(Tool::Syringe, site().entry.toolWait);
}

void LiposuctionScene::showChecklist() {
  gameState.Runnnig_View = area->view;
  addBoard(area->boardZ);
  if (operation.facing == Facing::Mirrored) {
    board->setScaleX(-1);
    board->moveSmallBoard(kMirroredBoardShift);
  }
}

void LiposuctionScene::ToolCompletePar(Vec2 position) {
  reward(position);
  if (area->boardJumps) board->Board_Tool_Complete_Action();
}

// Tools

Sprite* LiposuctionScene::addTool(const ToolKind& kind, Vec2 place) {
  Sprite* sprite = createSprite(this, kind.picture, place);
  sprite->setRotation(kind.rotation);
  sprite->setAnchor(kind.anchor);
  return sprite;
}

void LiposuctionScene::offer(Tool next, float wait) {
  currentTool = next;
  stage = Stage::Offered;
  tool = addTool(kindOf(next), kToolsOffStage);
  Tool_Entry(tool, kindOf(next).slot, wait);
}

void LiposuctionScene::pickTool(Sprite* picked, const ToolKind& kind, const Arrow& target) {
  pickUp(picked, kind.slot);
  playGuarded(kind.prompt);
  showArrow(target, 0.1f);
}

void LiposuctionScene::showArrow(const Arrow& arrow, float wait) {
  hints->HideHint();
  hints->ShowArrowHint(arrow.place, arrow.rotation, wait, arrow.bob);
}

void LiposuctionScene::interruptWith(std::string_view line) {
  audio().stopAllEffects();
  audio().playEffect(line);
}

// Touches

void LiposuctionScene::onTouchDown(Vec2 point) {
  if (stage == Stage::AwaitingTap && site().entry.target.contains(point)) {
    enterArea();
  } else if (stage == Stage::Offered && tool->contains(point)) {
    // The tool's number is the index of its arrow, so a site's arrows must follow the order of
    // Tool.
    pickTool(tool, kindOf(currentTool), site().arrows.at(static_cast<std::size_t>(currentTool)));
  } else if (stage == Stage::Placed && tool->contains(point)) {
    tapTool();
  } else if (machineLayer->takesPress(point)) {
    hints->HideHint();
    machineLayer->press([this] { finishPump(); });
  }
}

void LiposuctionScene::ToolTouchEnd() {
  ClinicScene::ToolTouchEnd();
  // Letting go in the middle of the cut brings up the slide hint.
  if (stage == Stage::Cutting) showCutSlide();
}

void LiposuctionScene::tapTool() {
  if (currentTool == Tool::Syringe) {
    tapSyringe();
  } else if (currentTool == Tool::Scalpel) {
    armScalpel();
  } else if (currentTool == Tool::Needle) {
    swingNeedle();
  }
}

void LiposuctionScene::onTouchesMoved(Vec2 point) {
  // A tool in hand comes first; cut() follows the finger only when none is held.
  if (heldTool()) {
    dragTool(point);
  } else if (stage == Stage::Cutting) {
    cut(point);
  }
}

void LiposuctionScene::dragTool(Vec2 finger) {
  carry(finger + kAboveFinger);
  switch (currentTool) {
    case Tool::Syringe:
      // Once Placed, the next touch on the syringe goes through tapTool() to tapSyringe().
      if (dragSyringe(finger, site().injection)) stage = Stage::Placed;
      return;
    case Tool::Scalpel: return dragScalpel(finger);
    case Tool::Suction: return dragSuctionTool();
    case Tool::Cotton: return rubWith(site().rubbing.cottonTarget, kCleaned, Tool::Lotion);
    case Tool::Lotion: return rubWith(site().rubbing.lotionTarget, kDisinfected, Tool::Needle);
    case Tool::Needle: return dragNeedle(finger);
    case Tool::FirstBandage: return dragFirstBandage();
    case Tool::SecondBandage: return dragSecondBandage();
  }
}

}  // namespace dornquill
