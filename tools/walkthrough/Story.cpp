/*
 * Waits out the story scenes or taps them onwards, taking a stop in input as a sign to wait no
 * longer.
 */
#include "tools/walkthrough/Story.h"

#include "common/TopBarScene.h"
#include "tools/walkthrough/Walkthrough.h"

namespace dornquill {
namespace {

constexpr double kLongestReading = 30;
constexpr double kButtonHidingTime = 0.5;
constexpr double kInvitationTime = 2.2;

}  // namespace

void listenToEnd(Player& player) {
  player.pose();
  player.waitUntil([&] { return !player.takesInput() || isLevelOver(player); }, kLongestReading);
}

void askForNextLine(Player& player) {
  player.waitUntil([&] { return !player.takesInput() || see(kNextButtonPicture); });
  // The wait can also end without the button, so it is looked for again.
  if (!player.takesInput() || !see(kNextButtonPicture)) return;
  player.pose();
  player.tapOn(kNextButtonPicture);
  player.wait(kButtonHidingTime);
}

void tapAnywhere(Player& player) {
  player.wait(kInvitationTime);
  player.pose();
  player.tap(kCentre);
}

}  // namespace dornquill
