/*
 * Brings in a wand beside a cabinet, counts three pumps and clears both away again. The flag
 * `ready` opens the button when the wand has arrived, and each press closes it until its
 * animations are over. press() does not test the flag itself, so takesPress() has to be asked
 * first.
 */
#include "liposuction/SuctionMachine.h"

#include "common/Helpers.h"

namespace dornquill {
namespace {

constexpr int kPumpsNeeded = 3;
constexpr float kFrameTime = 0.15f;
// Only the first setUp() slides the wand in from here; after putAway() it starts from kParked.
constexpr Vec2 kWandOffStage{1300, 0};
constexpr Vec2 kHoses{491, 154};

constexpr int kFlowLines = 5;
constexpr float kFlowStep = 0.5f;
// Must be at least (kFlowLines - 1) * kFlowStep, here 4 * 0.5 = 2, or a later line's lit time
// would turn negative.
constexpr float kFlowCycle = 2;

Sprite* addPart(Node* parent, int number, Vec2 place) {
  return createSprite(parent, numbered("ph5_fat_machine_part%d.png", number), place);
}

std::vector<std::string> jarHoseFrames() {
  std::vector<std::string> frames = numbered("ph5_fat_machine_part5_%d.png", 1, 5);
  frames.insert(frames.begin(), "ph5_fat_machine_part5.png");
  return frames;
}

}  // namespace

SuctionMachine::SuctionMachine() {
  buildWand();
  buildCabinet();
  // Added last, so that it draws over the wand whose tip it hides.
  limbOverlay = addChild(Sprite::create());
  hide();
}

void SuctionMachine::buildWand() {
  pumpLayer->setPosition(kWandOffStage);
  addPart(pumpLayer, 6, {645, 569});
  wandHose = addPart(pumpLayer, 7, kHoses);
  addFlowLines();
}

void SuctionMachine::addFlowLines() {
  // The lines light up one after another, and all go out as the last one's turn comes.
  float dark = 0;
  for (const std::string& picture : numbered("ph5_fat_machine_line%d.png", 1, kFlowLines)) {
    Sprite* line = createSprite(pumpLayer, picture, {673, 574});
    line->hide();
    // Each loop lasts kFlowCycle whatever its dark time, which keeps the lines in step: the second
    // is dark for 0.5 seconds and lit for 1.5.
    line->run(forever(sequence(delay(dark), appear(), delay(kFlowCycle - dark), vanish())));
    dark += kFlowStep;
  }
}

void SuctionMachine::buildCabinet() {
  addPart(this, 1, {121, 634});
  button = addPart(this, 2, {120, 632});
  addPart(this, 3, {133, 396});
  addPart(this, 4, {177, 527});
  jarHose = addPart(this, 5, kHoses);
}

void SuctionMachine::setUp(const Suction& suction) {
  show();
  // Without this a second round would count on from 3 to 4, and isDone(), which tests for
  // equality, would stay false.
  pumpCount = 0;
  limbOverlay->setPicture(suction.skinPatch.picture);
  limbOverlay->setPosition(suction.skinPatch.place);
  pumpLayer->run(sequence(moveTo(kArrivalTime, suction.wandShift), call([this] { ready = true; })));
}

void SuctionMachine::press(std::function<void()> onPumped) {
  ready = false;
  audio().playEffect("suction machine.mp3");
  button->run(rotateTo(1.9f, pumpCount % 2 == 0 ? 10 : -10));
  // Runs before onPumped, so that isDone() already includes this pump when the callback asks.
  const auto countPump = [this] {
    ++pumpCount;
    ready = !isDone();
  };
  pumpLayer->run(sequence(moveBy(0.5f, {10, 0}), moveBy(0.5f, {-10, 0}),
                          animate(*wandHose, numbered("ph5_fat_machine_part7_%d.png", 1, 7), kFrameTime),
                          animate(*jarHose, jarHoseFrames(), kFrameTime), call(countPump), call(std::move(onPumped))));
}

bool SuctionMachine::isDone() const {
  return pumpCount == kPumpsNeeded;
}

void SuctionMachine::putAway() {
  hide();
  pumpLayer->setPosition(kParked);
}

}  // namespace dornquill
