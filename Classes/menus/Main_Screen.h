#pragma once

#include "common/GameScene.h"

namespace dornquill {

class ParticleSetup;

/// The title screen: a surgeon to tickle, the play button, the switches for music and voices, and the share button.
class Main_Screen final : public GameScene {
 public:
  Main_Screen();
  static std::unique_ptr<Main_Screen> create() { return std::make_unique<Main_Screen>(); }
  static std::unique_ptr<Scene> scene() { return sceneHolding(create()); }

 private:
  void addScenery();
  void addTitle();
  void addPlayButton();
  void addSmallButtons();
  /// A small button that bounces up from below the window.
  Sprite* addRisingButton(std::string_view picture, Vec2 start, Vec2 rest);
  void Button_Effects();

  bool onTouchesBegan(Vec2 point) override;
  void onTouchesEnded(Vec2 point) override { logInfo("Vec2(POSX*%2.0f,POSY*%2.0f)", point.x, point.y); }
  void onKeyReleased(int keyCode) override;

  void wobbleTitle();
  void title_active() { titleActive = true; }
  void tickleCharacter();
  void pressPlay();

  void pressSwitch(float guardSeconds, void (Main_Screen::*flip)());
  void sound_action();
  void vocal_action();
  /// Makes the volumes and the two buttons agree with the switches.
  void applySwitches();

  void pressShare();
  /// Saves the screen without its buttons. False if that fails.
  bool saveScreenshot();

  SkeletonAnimation* character = nullptr;
  Sprite* title = nullptr;
  Sprite* playButton = nullptr;
  Sprite* soundButton = nullptr;
  Sprite* voiceButton = nullptr;
  Sprite* shareButton = nullptr;
  ParticleSetup* particles = nullptr;
  bool titleActive = true;  ///< false while the title says its name; the character then keeps quiet, too
};

}  // namespace dornquill
