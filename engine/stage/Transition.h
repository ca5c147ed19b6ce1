#pragma once

#include "engine/stage/Scene.h"

namespace engine {

/// The way from the running scene to the next. It is a node drawn over both, and its actions direct the change.
class Transition : public Node {
 protected:
  Transition(float seconds, std::unique_ptr<Scene> incoming) : seconds_(seconds), incoming_(std::move(incoming)) {}

  float seconds() const { return seconds_; }
  /// Shows the new scene in place of the old one.
  void swapScenes() { swapped_ = true; }
  /// Ends the transition, and with it the old scene, at the end of this frame.
  void finish() { finished_ = true; }
  /// Appends what is seen of the two scenes: the old one until swapScenes(), then the new one.
  virtual void drawScenes(DrawList& list, const Scene& outgoing, const Scene& incoming) const {
    (swapped_ ? incoming : outgoing).drawTree(list);
  }

 private:
  friend class Director;

  float seconds_;
  std::unique_ptr<Scene> incoming_;  ///< until the director starts it
  bool swapped_ = false;
  bool finished_ = false;
};

/// Fades the old scene to black and the new one out of it.
std::unique_ptr<Transition> fadeTransition(float seconds, std::unique_ptr<Scene> incoming);
/// Fades the new scene in over the old one.
std::unique_ptr<Transition> crossFadeTransition(float seconds, std::unique_ptr<Scene> incoming);

}  // namespace engine
