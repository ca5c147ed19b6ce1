#include <gmock/gmock.h>

#include "tools/harness/Player.h"

namespace dornquill {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What the game did in a stretch of time, but for the lifecycle's own notes.
std::vector<GameEvent> eventsSince(const Player& player, double since) {
  std::vector<GameEvent> events;
  for (const GameEvent& event : player.events()) {
    if (event.time > since) events.push_back(event);
  }
  return events;
}

TEST(Background, HoldsTheStoryItsVoiceAndItsTimeUntilTheAppComesBack) {
  // The story card reads its four clips one after another and hands over at 27.45 s.
  Player player(SceneId::Popup_Conversion);
  player.wait(2);
  ASSERT_THAT(player.subjects("sound"), ElementsAre("1.mp3"));
  player.background();
  EXPECT_TRUE(player.audioDevice().effectsPaused) << "the first clip is still being read";
  player.wait(60);
  EXPECT_THAT(eventsSince(player, 2), IsEmpty());
  EXPECT_EQ(player.scene(), SceneId::Popup_Conversion);

  player.foreground();
  const double back = player.time();
  EXPECT_FALSE(player.audioDevice().effectsPaused);
  player.wait(25.4);
  EXPECT_EQ(player.scene(), SceneId::Popup_Conversion);
  EXPECT_THAT(player.subjects("sound", back), ElementsAre("2.mp3", "3.mp3", "4.mp3"));
  player.wait(0.1);
  EXPECT_EQ(player.scene(), SceneId::ConversationView);
}

TEST(Background, KeepsATimedLineUnspokenUntilTheAppComesBack) {
  // The opening line is due a second after the scene was built.
  Player player(SceneId::FatGirlSurgeryView);
  player.wait(0.5);
  player.background();
  player.wait(30);
  EXPECT_EQ(player.timesHeard("let's do the surgery.mp3"), 0);

  player.foreground();
  player.wait(0.45);
  EXPECT_EQ(player.timesHeard("let's do the surgery.mp3"), 0);
  player.wait(0.1);
  EXPECT_EQ(player.timesHeard("let's do the surgery.mp3"), 1);
}

}  // namespace
}  // namespace dornquill
