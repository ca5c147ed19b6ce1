/*
 * Checks the launch of the game: what it tells Java, what it leaves in the store, and when the
 * splash gives way. The first test runs a whole Player. The others use a bare fixture, in which a
 * test first fills the store or reports a mount, then launches the game and runs frames by hand,
 * so the order of those calls matters.
 */
#include <gmock/gmock.h>

#include "common/GoogleAnalytics.h"
#include "common/HostCallbacks.h"
#include "tests/support/Scratch.h"
#include "tools/harness/Player.h"

namespace dornquill {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

TEST(StartUp, TellsTheJavaSideAndShowsTheSplashForHalfASecond) {
  Player player(GameOptions{});
  EXPECT_THAT(player.subjects("java"),
              ElementsAre("call_multilang 13", StartsWith("setTrackerWithTrackingId "), "hideMore"));
  EXPECT_EQ(store().get<float>("AdScaleRatio"), 1.0f);
  EXPECT_EQ(store().get<float>("Scale_Ratio"), 1.0f);
  EXPECT_TRUE(store().get<bool>("Ad_Gravity_Bottom"));

  // The two waits bracket the half second: the splash still fills the window at 0.45 s and is gone
  // at 0.55 s.
  player.wait(0.45);
  EXPECT_EQ(see("Splash.png").value().box, (Rect{0, 0, 768, 1024}));
  player.wait(0.1);
  EXPECT_EQ(player.scene(), SceneId::Main_Screen);
  EXPECT_FALSE(store().get<bool>("isObbLoaded"));
}

/// A Java side that has none of the game's classes.
class EmptyHost final : public Host {
 public:
  // False stands for a method that was not found, which is the case the analytics test logs.
  bool callStatic(const JavaMethod& /*method*/, std::optional<std::string_view> /*text*/) override { return false; }
  void showMessageBox(std::string_view /*title*/, std::string_view /*text*/) override {}
};

/// The game before its launch, with a host that reports nothing by itself.
class BareStartUp : public testing::Test {
 protected:
  bool showsSplashAfter(int seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) running.runFrame();
    return see("Splash.png").has_value();
  }

  testing_support::LogCapture log;
  BlindGraphics blindGraphics;
  RecordingAudio audioDevice{[](auto, auto) {}};
  Store memoryStore;
  EmptyHost javaSide;
  // Members are built in order of declaration, so the devices, the store and the host exist before
  // the engine that is given them.
  Engine running{{blindGraphics, audioDevice, memoryStore, javaSide, DORNQUILL_DATA_DIR, {}}};
  GameApplication game;
};

TEST_F(BareStartUp, AMountFlagLeftByAnEarlierRunDoesNotMoveTheSplashOn) {
  store().set("isObbLoaded", true);
  game.launch();
  EXPECT_TRUE(showsSplashAfter(5));

  // The stored flag alone has left the splash up for 5 s, or 300 frames. This report is what moves
  // it on.
  getMountFilePath(DORNQUILL_DATA_DIR);
  EXPECT_FALSE(showsSplashAfter(1));
}

TEST_F(BareStartUp, AMountReportedBeforeTheLaunchCounts) {
  getMountFilePath(DORNQUILL_DATA_DIR);
  game.launch();
  EXPECT_FALSE(showsSplashAfter(1));
}

TEST_F(BareStartUp, TheLaunchForgetsTheFiguresThatAnEarlierRunRecorded) {
  store().set("1000", std::string("Main Screen.atlas"));
  store().set("SpineDataFlag_Main Screen.atlas", true);
  store().set("SpineDataIndexNumber_Main Screen.atlas", 1);
  store().set("SpineIndex", 2);
  store().set("SpineResetData", 1001);
  game.launch();
  EXPECT_FALSE(store().get<bool>("SpineDataFlag_Main Screen.atlas"));
  // The counters are back at 1 and 1000, not at the 2 and 1001 that were stored before the launch.
  EXPECT_EQ(store().get<int>("SpineIndex"), 1);
  EXPECT_EQ(store().get<int>("SpineResetData"), 1000);
}

TEST_F(BareStartUp, AMissingAnalyticsBridgeIsLogged) {
  GoogleAnalytics::setTrackerWithTrackingId("id");
  GoogleAnalytics::sendScreen("screen");
  EXPECT_THAT(log.infos, ElementsAre("GoogleAnalyticsJni: Failed to find static method of setTrackerWithTrackingId",
                                     "GoogleAnalyticsJni: called",
                                     "GoogleAnalyticsJni: Failed to find static method of sendScreen"));
}

}  // namespace
}  // namespace dornquill
