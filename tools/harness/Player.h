#pragma once

#include "tools/harness/HeadlessGame.h"
#include "tools/harness/Screen.h"

namespace dornquill {

/// A headless game with a hand to play it and ears to hear it.
class Player : public HeadlessGame {
 public:
  using HeadlessGame::HeadlessGame;
  explicit Player(SceneId scene) : HeadlessGame({.scene = scene}) {}

  void tap(Vec2 point);
  /// Taps the middle of a picture. Throws std::runtime_error if it is not in sight.
  void tapOn(std::string_view picture);
  /// Moves the finger that is down along a straight line, at a child's pace.
  void dragTo(Vec2 point);
  /// Lifts the finger, if it is down.
  void lift();
  /// Down, along a straight line, and up.
  void drag(Vec2 from, Vec2 to);

  /// Waits until the condition holds, for at most `seconds`. False if it never did.
  bool waitUntil(const std::function<bool()>& condition, double seconds = 10);
  /// Waits until a scene has arrived and takes input. False if it did not.
  bool waitForScene(SceneId id, double seconds = 10);

  /// The subjects of all events of one kind, in order, from a time on.
  std::vector<std::string> subjects(std::string_view kind, double since = 0) const;
  int timesHeard(std::string_view sound, double since = 0) const;

  /// Marks a moment that is worth a look, for whoever takes pictures of the game.
  void pose() const {
    if (onPose) onPose();
  }
  std::function<void()> onPose;
};

}  // namespace dornquill
