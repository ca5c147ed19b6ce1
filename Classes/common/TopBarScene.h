#pragma once

#include <string_view>
#include <vector>

#include "common/GameScene.h"

namespace dornquill {

inline constexpr std::string_view kLevelButtonPicture = "SettingLevel.png";
inline constexpr std::string_view kPrevButtonPicture = "SettingPrev.png";
inline constexpr std::string_view kNextButtonPicture = "SettingNext.png";

/// A scene with buttons along its top that lead to other scenes. They get each touch first.
class TopBarScene : public GameScene {
 protected:
  enum class Press {
    Pulse,    ///< answers only while it is shown; swells, and leaves after 0.5 s by a round fade of 0.5 s
    Squeeze,  ///< answers even while it is hidden; shrinks, and leaves after 0.4 s by a round fade of 1 s
  };

  struct TopButton {
    std::string_view picture;
    SceneId target;
    Vec2 position;
    int z = 5;
    Press press = Press::Pulse;
  };

  using GameScene::GameScene;

  Sprite* addTopButton(const TopButton& button);
  /// The usual three, in their usual places.
  Sprite* addLevelButton() { return addTopButton({kLevelButtonPicture, SceneId::Level_Screen, {60, kTopBarY}}); }
  Sprite* addPrevButton(SceneId target) { return addTopButton({kPrevButtonPicture, target, {180, kTopBarY}}); }
  Sprite* addNextButton(SceneId target) { return addTopButton({kNextButtonPicture, target, {710, kTopBarY}}); }

  void hide_UI() { setTopBarVisible(false); }
  void show_UI() { setTopBarVisible(true); }

  /// A touch that no button took. Its moves and its end follow in onTouchesMoved() and onTouchesEnded().
  virtual void onTouchDown(Vec2 /*point*/) {}
  /// Lets a scene keep a button from answering for a while.
  virtual bool isResting(const Sprite* /*button*/) const { return false; }

 private:
  struct ShownButton {
    Sprite* sprite = nullptr;
    SceneId target;
    Press press;
  };

  bool onTouchesBegan(Vec2 point) final;
  void pressButton(const ShownButton& button);
  void setTopBarVisible(bool visible);

  std::vector<ShownButton> buttons;
};

}  // namespace dornquill
