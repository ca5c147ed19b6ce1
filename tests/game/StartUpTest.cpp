#include <gmock/gmock.h>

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

  player.wait(0.45);
  EXPECT_EQ(see("Splash.png").value().box, (Rect{0, 0, 768, 1024}));
  player.wait(0.1);
  EXPECT_EQ(player.scene(), SceneId::Main_Screen);
  EXPECT_FALSE(store().get<bool>("isObbLoaded"));
}

}  // namespace
}  // namespace dornquill
