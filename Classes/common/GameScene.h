#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "common/Helpers.h"
#include "common/SceneId.h"
#include "engine/stage/Scene.h"

namespace dornquill {

/// How one scene gives way to the next.
struct Passage {
  enum class Kind { Cut, Fade, CrossFade, RoundFade };

  Kind kind = Kind::Cut;
  float seconds = 0;
};

inline constexpr Passage kCut;
constexpr Passage fade(float seconds) {
  return {Passage::Kind::Fade, seconds};
}
constexpr Passage crossFade(float seconds) {
  return {Passage::Kind::CrossFade, seconds};
}
constexpr Passage roundFade(float seconds) {
  return {Passage::Kind::RoundFade, seconds};
}

class PictureLoader;

/// The base of every scene: a squeezed layer that takes touches at once and keys after its first second.
/// A scene builds all of its nodes in its constructor.
class GameScene : public Layer {
 public:
  using Factory = std::unique_ptr<Scene> (*)(SceneId);

  /// Installs the function that builds any scene, so that no scene needs to know another.
  static void installFactory(Factory factory);

 protected:
  /// What a new scene tells the Java side.
  enum class Announcement { ScreenAndPromotion, ScreenOnly, None };

  explicit GameScene(SceneId id, Announcement announcement = Announcement::ScreenAndPromotion);

  /// A picture over the whole window, stretched to make up for the squeeze.
  Sprite* addBackground(std::string_view picture, int z = 0);

  /// Locks the input for good and, `wait` seconds later, builds the target and changes to it.
  /// The first request wins: a scene that is already leaving ignores another.
  void leaveFor(SceneId target, Passage passage, float wait = 0);
  bool isLeaving() const { return leaving; }
  /// Starts loading what the target shows as it arrives, once the change is decided but before it is made.
  /// leaveFor() does this itself; a scene that waits before calling it may do it sooner.
  void prepareFor(SceneId target, Passage passage);
  /// Drops the layer's own actions and timers.
  void cancelPlans();

  /// The input lock keeps every touch and key from the scene and from its widgets.
  static void lockInput();
  void unlockInput() const;
  /// These switch only what the scene itself hears.
  void EnableTouch() { setTouchEnabled(true); }
  void DisableTouch() { setTouchEnabled(false); }
  /// Hears no touch for the next `seconds`. A second call starts the wait anew.
  void HoldTouchOff(float seconds);
  void EnableKeyBack() { setKeysEnabled(true); }

  /// The guard makes taps, voice lines and the back key wait, where a scene asks it. Holds run side by side.
  void holdGuard(float seconds) { busyNode->run(delay(seconds)); }
  void dropGuard() { busyNode->stopActions(); }
  bool isGuarded() const { return busyNode->isBusy(); }

  /// Starts a looping sound, which ends with the scene at the latest.
  SoundId playLoop(std::string_view sound);

 private:
  void onEnter() override;
  void onExit() override;

  Node* busyNode = addChild(std::make_unique<Node>());
  Node* departureClock = addChild(std::make_unique<Node>());  ///< out of the reach of cancelPlans()
  std::vector<SoundId> loops;
  std::optional<SceneId> preparedTarget;
  PictureLoader* pictureLoader = nullptr;  ///< loads the target's pictures, once there is one
  bool leaving = false;
};

/// A new scene whose only child is the layer: what each scene class's `scene()` or `createScene()` returns.
std::unique_ptr<Scene> sceneHolding(std::unique_ptr<GameScene> layer);

}  // namespace dornquill
