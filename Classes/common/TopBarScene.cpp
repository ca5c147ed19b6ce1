/*
 * Offers each touch to the top buttons and turns a press into a departure. Buttons are tried in
 * the order they were added, and the first that answers takes the touch; onTouchDown() gets it
 * only if none does.
 */
#include "common/TopBarScene.h"

namespace dornquill {

Sprite* TopBarScene::addTopButton(const TopButton& button) {
  buttons.push_back({createSprite(this, button.picture, button.position, button.z), button.target, button.press});
  return buttons.back().sprite;
}

bool TopBarScene::onTouchesBegan(Vec2 point) {
  for (const ShownButton& button : buttons) {
    if (isResting(button.sprite)) continue;
    if (button.sprite->contains(point) && (button.sprite->isVisible() || button.press == Press::Squeeze)) {
      pressButton(button);
      return false;
    }
  }
  onTouchDown(point);
  return true;
}

void TopBarScene::pressButton(const ShownButton& button) {
  cancelPlans();
  // The sounds stop before the click is played, which would otherwise be cut off with them.
  audio().stopAllEffects();
  TapSound();
  if (button.press == Press::Pulse) {
    ScaleInOutEffectOnce(button.sprite);
    leaveFor(button.target, roundFade(0.5f), 0.5f);
  } else {
    button.sprite->run(pulse(0.2f, 0.9f));
    leaveFor(button.target, roundFade(1.0f), 0.4f);
  }
}

void TopBarScene::setTopBarVisible(bool visible) {
  for (const ShownButton& button : buttons) button.sprite->setVisible(visible);
}

}  // namespace dornquill
