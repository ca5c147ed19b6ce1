#pragma once

#include <cstdint>
#include <deque>

#include "engine/core/Geometry.h"

namespace engine {

class Node;

/// Something that the player did. Points are in the window's frame.
struct InputEvent {
  enum class Kind { Down, Move, Up, Key };

  Kind kind = Kind::Down;
  Vec2 point{};
  int keyCode = 0;
};

/// Hands the one finger and the keys to a scene's layers, front to back.
class EventDispatcher {
 public:
  /// While it is off, events are dropped. A finger that stays down goes on moving afterwards.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  /// Keeps an event for the next frame. Of moves that follow each other only the last counts.
  void post(const InputEvent& event);
  /// Delivers one frame's events, with at most one move among them. Without a scene they are dropped.
  void deliver(Node* scene);

 private:
  /// Keeps track of the finger. False for a second finger, and for a move or an end without one.
  bool followFinger(InputEvent::Kind kind);
  void dispatch(const InputEvent& event, Node& scene) const;

  std::deque<InputEvent> events_;
  bool enabled_ = true;
  bool fingerDown_ = false;
  std::uint64_t touchNumber_ = 0;
};

}  // namespace engine
