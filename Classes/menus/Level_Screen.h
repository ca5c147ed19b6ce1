#pragma once

#include <array>

#include "common/GameScene.h"
#include "menus/Levels.h"

namespace dornquill {

/// The level selection: one card at a time, and an arrow to either side. Coming here clears all progress.
class Level_Screen final : public GameScene {
 public:
  Level_Screen();
  static std::unique_ptr<Level_Screen> create() { return std::make_unique<Level_Screen>(); }
  static std::unique_ptr<Scene> createScene() { return sceneHolding(create()); }

 private:
  void addHomeButton();
  /// Shows the card of the running view, and greys an arrow that leads nowhere.
  void maintain_levelscreen();
  void DisplayAdd();

  bool onTouchesBegan(Vec2 point) override;
  void onKeyReleased(int keyCode) override;
  bool isPressed(const Sprite* button, Vec2 point) const;

  void browse(Sprite* arrow, int step);
  void pressCard();
  void navigation_Method(int level);
  void goHome();

  Sprite* shownCard() const { return cards.at(runningLevel() - 1); }

  std::array<Sprite*, kLevelCount> cards{};
  Sprite* prevArrow = nullptr;
  Sprite* nextArrow = nullptr;
  Sprite* homeButton = nullptr;
};

}  // namespace dornquill
