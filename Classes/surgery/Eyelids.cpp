/*
 * Blinks two sprites with opposite loops, each 3 seconds open and 0.3 closed. showOnly() first
 * stops both loops, so a repeated eyeBlink() restarts them in step instead of stacking them.
 */
#include "surgery/Eyelids.h"

namespace dornquill {
namespace {

constexpr float kOpenTime = 3;
constexpr float kClosedTime = 0.3f;

void showOnly(Sprite* shown, Sprite* hidden) {
  for (Sprite* eyes : {shown, hidden}) {
    eyes->stopActions();
    eyes->setVisible(eyes == shown);
  }
}

}  // namespace

void Eyelids::eyeBlink() const {
  showOnly(open, closed);
  open->run(forever(sequence(delay(kOpenTime), vanish(), delay(kClosedTime), appear())));
  closed->run(forever(sequence(delay(kOpenTime), appear(), delay(kClosedTime), vanish())));
}

void Eyelids::eyeClose() const {
  showOnly(closed, open);
}

}  // namespace dornquill
