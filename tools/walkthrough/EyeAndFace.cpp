#include "tools/walkthrough/EyeAndFace.h"

#include "tools/walkthrough/Hints.h"

namespace dornquill {

void moveInEyeCloseUp(Player& player) {
  const std::optional<Seen> tube = see("tube_use_eyelash.png");
  if (!tube || !hintedPlaces().empty()) return followHints(player);
  pickAndCarry(player, tube->centre());
  player.lift();
}

void moveInFaceTreatment(Player& player) {
  const std::optional<Seen> cup = see("p2_buds_icon.png");
  if (!cup || cup->opacity < kOpaque || !hintedPlaces().empty()) return followHints(player);
  pickAndCarry(player, cup->centre());
  player.lift();
}

}  // namespace dornquill
