#include <map>

#include "engine/MainLoop.h"
#include "tests/support/StageTest.h"

namespace engine {
namespace {

using namespace testing;
using Kind = WindowEvent::Kind;

/// A window whose time passes only while the loop sleeps or draws, and the application in it.
class MainLoopTest : public testing_support::StageTest, public Window, public Application {
 protected:
  /// The number of steps that the game took until the window was closed.
  std::uint64_t runFor(double seconds) {
    const std::uint64_t before = director().frameNumber();
    script.emplace(time + seconds, Kind::Closed);
    framesDrawn = 0;
    MainLoop(running, *this, *this).run();
    return director().frameNumber() - before;
  }

  std::optional<WindowEvent> poll() override {
    if (script.empty() || script.begin()->first > time) return std::nullopt;
    return WindowEvent{script.extract(script.begin()).mapped()};
  }
  void awaitEvent() override { time = script.begin()->first; }
  Seconds now() const override { return Seconds(time); }
  /// The loop sleeps once after each frame that it draws.
  void sleepUntil(Seconds until) override {
    ++framesDrawn;
    time += drawingTime + std::exchange(stall, 0);
    if (refreshRate > 0) time = std::ceil(time * refreshRate) / refreshRate;
    time = std::max(time, until.count());
  }

  ViewFormat viewFormat() const override { return {}; }
  bool launch() override { return true; }
  void enterBackground() override { events.emplace_back("background"); }
  void enterForeground() override { events.emplace_back("foreground"); }

  std::map<double, Kind> script;
  double time = 100;
  double drawingTime = 0.001;
  double refreshRate = 0;  ///< 0: no vertical sync
  double stall = 0;
  int framesDrawn = 0;
};

TEST_F(MainLoopTest, TakesSixtyStepsASecondOnAnyDisplayAndDrawsNoFrameTwice) {
  for (const double rate : {0.0, 30.0, 59.94, 60.0, 144.0}) {
    refreshRate = rate;
    EXPECT_NEAR(runFor(10), 600, 2) << rate;
    EXPECT_NEAR(framesDrawn, rate == 30 ? 300 : 600, 2) << rate;
  }
}

TEST_F(MainLoopTest, DoesNotRaceAheadAfterAStall) {
  stall = 30;
  EXPECT_NEAR(runFor(31), 60 + MainLoop::kMostSteps, 2);
}

TEST_F(MainLoopTest, NeitherStepsNorDrawsWhileMinimised) {
  script = {{100.5, Kind::Restored}, {101, Kind::Minimised}, {102, Kind::Minimised}, {109, Kind::Restored}};
  EXPECT_NEAR(runFor(10), 120, 2);
  EXPECT_NEAR(framesDrawn, 120, 2);
  EXPECT_THAT(events, ElementsAre("background", "foreground"));
}

}  // namespace
}  // namespace engine
