/*
 * Checks timers through a node with two callbacks that leave a note when they fire. A timer is
 * known by its callback, so scheduling the same one again while it waits changes nothing. Time
 * passes as frames run, 60 to a second, which is why some tests count frames around a deadline.
 */
#include "engine/actions/Actions.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

struct Clock final : Node {
  void tick() { onTick(); }
  void tock() { onTock(); }

  std::function<void()> onTick;
  std::function<void()> onTock;
};

class TimerTest : public EngineTest {
 protected:
  TimerTest() {
    clock->onTick = note("tick");
    clock->onTock = note("tock");
  }

  Clock* clock = stage->addChild(std::make_unique<Clock>());
};

TEST_F(TimerTest, IsKeyedByItsCallbackAndKeepsItsFirstDeadline) {
  clock->scheduleOnce(1, &Clock::tick);
  wait(0.5);
  clock->scheduleOnce(0.1f, &Clock::tick);
  clock->scheduleOnce(0.1f, &Clock::tock);
  // 30 + 29 frames stop one short of tick's first deadline at 60.
  runFrames(29);
  EXPECT_THAT(notes, ElementsAre("tock"));
  runFrames(1);
  EXPECT_THAT(notes, ElementsAre("tock", "tick"));
  wait(2);
  EXPECT_EQ(notes.size(), 2);
}

TEST_F(TimerTest, StartsOverOnceUnscheduled) {
  clock->scheduleOnce(0.1f, &Clock::tick);
  clock->scheduleOnce(0.2f, &Clock::tock);
  clock->unschedule(&Clock::tick);
  clock->scheduleOnce(0.3f, &Clock::tick);
  wait(1);
  EXPECT_THAT(notes, ElementsAre("tock", "tick"));
}

TEST_F(TimerTest, ADelayOfZeroFiresOnTheNextFrameAlsoFromItsOwnCallback) {
  int ticks = 0;
  clock->onTick = [&] {
    ++ticks;
    clock->scheduleOnce(0, &Clock::tick);
  };
  clock->run(call([&] { clock->scheduleOnce(0, &Clock::tick); }));
  for (int frame = 0; frame < 4; ++frame) {
    runFrames(1);
    // The first frame merely schedules, so ticks trails by one: 0, 1, 2, 3.
    EXPECT_EQ(ticks, frame);
  }
}

TEST_F(TimerTest, ARepeatingOneDoesNotDriftAndStandsStillWhilePaused) {
  clock->schedule(0.025f, &Clock::tick);
  wait(5);
  director().setPaused(true);
  wait(5);
  director().setPaused(false);
  wait(5);
  // Ten unpaused seconds / 0.025 = 400. Rounding each interval up to two whole frames would give
  // 300.
  EXPECT_EQ(notes.size(), 400);
}

TEST_F(TimerTest, ACallbackMayUnscheduleEverythingOrRemoveItsNode) {
  // Removal comes last, because the clock is off the stage afterwards.
  const std::vector<std::function<void(Node*)>> endings{&Node::unscheduleAll, &Node::removeFromParent};
  for (const auto& end : endings) {
    clock->onTick = [&] {
      end(clock);
      notes.emplace_back("end");
    };
    clock->schedule(0.1f, &Clock::tick);
    // Due at the same moment as tick, so it would leave a note if the ending missed it.
    clock->schedule(0.1f, &Clock::tock);
    wait(1);
  }
  EXPECT_THAT(notes, ElementsAre("end", "end"));
}

}  // namespace
}  // namespace engine
