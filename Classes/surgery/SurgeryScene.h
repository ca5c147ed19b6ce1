#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "surgery/PanelHand.h"
#include "surgery/TreatmentScene.h"
#include "widgets/Main_Character.h"

namespace dornquill {

/// A scene of levels 1 to 4: a panel of tools, of which the one with the fully opaque icon can be picked.
class SurgeryScene : public TreatmentScene {
 protected:
  /// Whether a prompt first silences every other sound.
  enum class Hush { Others, Nothing };

  using TreatmentScene::TreatmentScene;

  // Building

  /// She sleeps while a hint picture shows.
  void addPatient() { patient = addChild(Main_Character::create(), 1); }
  void addPanelHand(Vec2 position, float rotation, PanelHand::Bob bob, int z);
  /// The jumping badges that show each tool at work.
  void CreateHint(const std::vector<std::string>& pictures, int z, Vec2 position = {685, 850});
  /// The icons grow out of nothing, one after another. Enabling a tool afterwards shows it at once.
  static void popIn(const std::vector<Sprite*>& icons, float firstWait = 0.1f);
  /// Makes every key act as the back key.
  void takeAnyKeyAsBack() { anyKeyIsBack = true; }

  // Tools

  /// Makes an icon opaque and has it pulse.
  static void enableTool(Sprite* icon);
  /// Ends an icon's pulse and dims it.
  static void dimTool(Sprite* icon, int opacity);
  /// Whether a touch picks the icon's tool. A dimmed or hidden icon takes no touch.
  static bool picks(const Sprite* icon, Vec2 point);
  /// Shows badge number `tool`, counted from 1, and hides the top bar.
  void ShowCorHint(int tool);
  /// Hides the badges and brings the top bar back.
  void HideCorHint();

  // Sounds

  /// Speaks a line, unless this scene has spoken it before.
  void promptOnce(std::string_view line, Hush hush = Hush::Others);
  /// The sound gate: starts a tool's sound unless one is playing, and cuts it off after `seconds`.
  void playGated(std::string_view sound, float seconds, Playback playback = Playback::Once);

  // Finishing

  /// Ticks the step off, makes the small board jump and rewards the player at a point.
  void completeStep(int step, Vec2 rewardAt, float rewardWait = 0);
  /// The next button pulses and the checklist goes over the level's steps.
  void endLevel(Sprite* nextButton);

  Main_Character* patient = nullptr;  ///< null in close-ups
  PanelHand* panelHand = nullptr;
  SoundId rubSoundId = SoundId::None;  ///< the sound that the gate will cut off

 private:
  void onKeyReleased(int keyCode) override { TreatmentScene::onKeyReleased(anyKeyIsBack ? kKeyBack : keyCode); }
  /// Reopens the sound gate.
  void SetSound();

  std::vector<Sprite*> hintPictures;
  std::set<std::string> spokenPrompts;
  bool rubSoundPlaying = false;
  bool anyKeyIsBack = false;
};

}  // namespace dornquill
