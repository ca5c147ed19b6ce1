/*
 * Drags the knife sideways by half the line's width, but only when both show and no hint does.
 */
#include "tools/walkthrough/Lips.h"

#include "tools/walkthrough/Hints.h"

namespace dornquill {

void moveInLipsCloseUp(Player& player) {
  const std::optional<Seen> knife = see("lipsZoomKnifeUse.png");
  const std::optional<Seen> line = see("lipsZoomline.png");
  if (!knife || !line || !hintedPlaces().empty()) return followHints(player);
  player.drag(knife->centre(), knife->centre() + Vec2{line->box.width / 2, 0});
}

}  // namespace dornquill
