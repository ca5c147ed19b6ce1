/*
 * Lets the player leaf through the levels and start one. No member keeps the level on show: it is
 * runningLevel(), read from gameState.Runnnig_View, so a change of view that stays on this screen
 * has to be followed by maintain_levelscreen(). A touch is tried on the card first, then on the
 * home button, then on the arrows. The card leads to the story picture of its level, while the
 * home button and the back key lead to the main screen.
 */
#include "menus/Level_Screen.h"

#include "common/demoClass.h"
#include "widgets/ParticleSetup.h"

namespace dornquill {
namespace {

constexpr Vec2 kCard = kCentre + Vec2{0, 40};
constexpr Vec2 kPrevArrow{45, kCentre.y};
constexpr Vec2 kNextArrow{725, kCentre.y};
constexpr Vec2 kHomeButton{65, 951 + I5_Height * 3};
constexpr int kHomeButtonZ = 20;
constexpr int kBurstZ = 10000;
constexpr int kGreyed = 150;

void pressPulse(Node* node) {
  const float scale = node->scale().x;
  node->run(sequence(scaleBy(0.2f, scale - 0.1f), scaleTo(0.2f, scale)));
}

}  // namespace

Level_Screen::Level_Screen() : GameScene(SceneId::Level_Screen) {
  gameState.progress = {};
  audio().stopAllEffects();
  audio().playMusic("level  screen.mp3");

  addBackground("Level_BG.png");
  for (int level = 1; level <= kLevelCount; ++level) {
    cards.at(level - 1) = createSprite(this, numbered("lv_%d.png", level), kCard);
  }
  prevArrow = createSprite(this, "LV_Prev.png", kPrevArrow);
  nextArrow = createSprite(this, "LV_Next.png", kNextArrow);
  maintain_levelscreen();
  addHomeButton();
  scheduleOnce(1.0f, &Level_Screen::DisplayAdd);
}

void Level_Screen::addHomeButton() {
  homeButton = createSprite(this, "SettingHome.png", kHomeButton, kHomeButtonZ);
  homeButton->run(forever(sequence(delay(static_cast<float>(dice().roll(1, 5))), pulse(0.2f, 0.8f))));
}

void Level_Screen::maintain_levelscreen() {
  // Scale 0 is what hides a card. The actions stop first, because the endless pulse of the card
  // shown before would go on changing its scale.
  for (Sprite* card : cards) {
    card->stopActions();
    card->setScale(0);
    card->setRotation(0);
  }
  const int level = runningLevel();
  if (level == 1) {
    shownCard()->setScale(1);
  } else {
    shownCard()->run(together(rotateBy(0.5f, 360), scaleTo(0.5f, 1)));
  }
  shownCard()->run(forever(sequence(delay(1.2f), pulse(1.5f, 0.9f))));
  // The opacity is also the lock: isPressed() accepts only an opaque button, so at level 1 the
  // left arrow takes no press and browse() cannot step below 1.
  prevArrow->setOpacity(level > 1 ? kOpaque : kGreyed);
  nextArrow->setOpacity(level < kLevelCount ? kOpaque : kGreyed);
}

void Level_Screen::DisplayAdd() {
  demoClass::QorvPromotion_ShowMoreButton();
  demoClass::ShowFullScreenAd();
}

bool Level_Screen::onTouchesBegan(Vec2 point) {
  if (isPressed(shownCard(), point)) {
    pressCard();
  } else if (homeButton->contains(point)) {
    TapSound();
    homeButton->run(pulse(0.2f, 0.8f));
    goHome();
  } else if (isPressed(prevArrow, point)) {
    browse(prevArrow, -1);
  } else if (isPressed(nextArrow, point)) {
    browse(nextArrow, +1);
  }
  return true;
}

void Level_Screen::onKeyReleased(int keyCode) {
  if (keyCode == kKeyBack) goHome();
}

bool Level_Screen::isPressed(const Sprite* button, Vec2 point) const {
  return button->contains(point) && button->opacity() == kOpaque && !isGuarded();
}

void Level_Screen::browse(Sprite* arrow, int step) {
  pressPulse(arrow);
  holdGuard(1.0f);
  // The step starts from the clamped level: from level 3, +1 gives view 4, and from a view past
  // the last level, -1 gives the last level but one.
  gameState.Runnnig_View = static_cast<View>(runningLevel() + step);
  TapSound();
  maintain_levelscreen();
}

void Level_Screen::pressCard() {
  demoClass::QorvPromotion_HideMoreButton();
  cancelPlans();
  audio().playEffect("Sparkle 2.mp3");
  // Ends the endless pulse, which would otherwise work against the scaling of the press.
  shownCard()->stopActions();
  pressPulse(shownCard());
  addBurst(this, Burst::Tool, kCard, kBurstZ);
  navigation_Method(runningLevel());
}

void Level_Screen::navigation_Method(int level) {
  gameState.Runnnig_View = static_cast<View>(level);
  leaveFor(SceneId::Sub_Level_Screen, fade(1.0f), 0.7f);
}

void Level_Screen::goHome() {
  gameState.Runnnig_View = kEyeView;
  demoClass::QorvPromotion_HideMoreButton();
  leaveFor(SceneId::Main_Screen, fade(1.0f));
}

}  // namespace dornquill
