/*
 * Taps through the menus after fixed waits that let a screen settle; chooseLevel reads the shown
 * card's number from its picture and steps towards the wanted one.
 */
#include "tools/walkthrough/Menus.h"

#include "common/Helpers.h"
#include "menus/Levels.h"

namespace dornquill {
namespace {

constexpr double kTitleSettlingTime = 2.8;
constexpr double kCardSettlingTime = 1.1;

/// The number on the card that is shown once it has come to rest; 0 if there is none.
int settledCard(Player& player) {
  player.wait(kCardSettlingTime);
  for (int level = 1; level <= kLevelCount; ++level) {
    if (see(numbered("lv_%d.png", level))) return level;
  }
  return 0;
}

void tapCentre(Player& player) {
  player.pose();
  player.tap(kCentre);
}

}  // namespace

void pressPlay(Player& player) {
  player.wait(kTitleSettlingTime);
  player.pose();
  player.tapOn("mainscreen_play.png");
}

void tapShownCard(Player& player) {
  player.wait(kCardSettlingTime);
  tapCentre(player);
}

void tapStoryPicture(Player& player) {
  tapCentre(player);
}

bool chooseLevel(Player& player, int level) {
  if (!player.waitForScene(SceneId::Level_Screen)) return false;
  // With five cards, going from 1 to 5 takes four taps, and the fifth look finds the card.
  for (int look = 0; look < kLevelCount; ++look) {
    const int shown = settledCard(player);
    if (shown == level) {
      tapCentre(player);
      return player.waitForScene(SceneId::Sub_Level_Screen);
    }
    // An unrecognised card counts as 0, below every level, so browsing goes on to the next.
    player.tapOn(shown < level ? "LV_Next.png" : "LV_Prev.png");
  }
  return false;
}

}  // namespace dornquill
