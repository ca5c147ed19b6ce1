/*
 * Makes one move in the face aftercare: it watches the hints, then acts on the first that applies,
 * from the next button down to a cotton in sight, and lifts the finger at the end.
 */
#include "tools/walkthrough/Aftercare.h"

#include "aftercare/AftercareScene.h"
#include "tools/walkthrough/Hints.h"

namespace dornquill {

void moveInFaceAftercare(Player& player) {
  const Hints hints = watchHints(player);
  const std::optional<Seen> roll = see("ph6_bandage_move.png");
  const std::optional<Seen> cotton = see(kDryCottonPicture) ? see(kDryCottonPicture) : see(kAntisepticPicture);
  player.pose();
  if (see(kNextButtonPicture)) {
    player.tapOn(kNextButtonPicture);
  } else if (hints.tappingHand) {
    player.tap(*hints.tappingHand);
    player.wait(0.5);
    player.pose();
  } else if (hints.arrow) {
    pickAndCarry(player, roll ? roll->centre() : *hints.arrow);
  } else if (cotton) {
    player.down(cotton->centre());
    // The target is where the cotton already lies: the rubbing in carryTo does the work.
    carryTo(player, cotton->centre());
  }
  player.lift();
}

}  // namespace dornquill
