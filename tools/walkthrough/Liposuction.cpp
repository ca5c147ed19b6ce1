/*
 * Follows the hints if any appear within the wait; otherwise strokes with the scalpel or, when
 * none is seen, taps the needle.
 */
#include "tools/walkthrough/Liposuction.h"

#include "tools/walkthrough/Hints.h"

namespace dornquill {
namespace {

constexpr double kLongestHintWait = 1.2;
constexpr Vec2 kScalpelNeck{230, 70};
constexpr Vec2 kStroke{0, -60};

}  // namespace

void moveInLiposuction(Player& player) {
  if (player.waitUntil([] { return !hintedPlaces().empty(); }, kLongestHintWait)) return followHints(player);
  player.pose();
  if (const std::optional<Seen> scalpel = see("ph5_tool_use5.png")) {
    // Measured in the picture's own pixels, so the grip goes with the scalpel.
    const Vec2 grip = scalpel->pixel(kScalpelNeck);
    player.drag(grip, grip + kStroke);
  } else if (const std::optional<Seen> needle = see("ph5_tool_use9.png")) {
    player.tap(needle->centre());
  }
}

}  // namespace dornquill
