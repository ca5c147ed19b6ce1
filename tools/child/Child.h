#pragma once

#include "engine/core/Dice.h"
#include "tools/harness/Player.h"

namespace dornquill {

/// A small child with the game: she taps, scribbles and lets go at any moment, mostly at things that she sees.
class Child {
 public:
  /// Unless she `roams`, she keeps off the top bar and the back key, and so stays in the scene for longer.
  Child(Player& player, std::uint64_t seed, bool roams) : player_(player), dice_(seed), roams_(roams) {}

  /// One gesture, key press or pause. Her finger may stay down.
  void act();
  /// How many touch, key and lifecycle events she has made.
  std::int64_t eventCount() const { return eventCount_; }

 private:
  bool chance(int percent) { return dice_.roll(1, 100) <= percent; }
  Vec2 anywhere();
  Vec2 somethingSeen();
  /// A place that a hint marks, or else something else.
  Vec2 somethingHinted();

  void press(Vec2 point);
  void moveTo(Vec2 point, int moves);
  void lift();
  void scribble();
  void pressKey();
  void leaveTheApp();

  Player& player_;
  Dice dice_;
  bool roams_;
  std::int64_t eventCount_ = 0;
};

}  // namespace dornquill
