/*
 * Bobs a hand around a given place; pointFrom() stops the old bob before it starts anew, and a bob
 * set by setBob() waits for that call.
 */
#include "surgery/PanelHand.h"

#include "widgets/HintAnimation.h"

namespace dornquill {

PanelHand::PanelHand(Vec2 position, float rotation, Bob firstBob) : Sprite(kHandPicture), bob(firstBob) {
  setRotation(rotation);
  pointFrom(position);
}

void PanelHand::pointFrom(Vec2 position) {
  show();
  stopActions();
  setPosition(position);
  run(forever(sequence(moveBy(bob.seconds, bob.offset), moveBy(0.5f, -bob.offset))));
}

}  // namespace dornquill
