#pragma once

#include <memory>
#include <optional>

#include "engine/actions/Ease.h"

namespace engine {

class Node;

/// Frames of 1/60 s do not add up exactly, so a deadline this close, in seconds, counts as reached.
inline constexpr double kTimeTolerance = 1e-4;

/// Something that happens to a node over time. It starts in the first frame after Node::run().
class Action {
 public:
  /// One run of an action on a node.
  struct Run {
    Node& target;
    bool dropped = false;  ///< the node's actions were cleared, perhaps by this very action: do nothing more
  };

  virtual ~Action() = default;

  /// Begins from the start. A repeated action is started again and again.
  virtual void start(Node& /*target*/) {}
  /// Lets `seconds` pass. Once the action has ended, returns how many of them it did not need.
  virtual std::optional<double> advance(Run& run, double seconds) = 0;
  /// The action has ended. Not called for one that is dropped.
  virtual void stop() {}
};

/// An action that takes a fixed time and is a function of how much of it has passed.
class TimedAction : public Action {
 public:
  explicit TimedAction(float seconds) : duration_(seconds) {}

  void setEase(Ease ease) { ease_ = ease; }
  void start(Node& target) final;
  std::optional<double> advance(Run& run, double seconds) final;

 protected:
  virtual void begin(Node& /*target*/) {}
  /// `progress` goes from 0 to exactly 1; an ease may overshoot on the way.
  virtual void update(Node& /*target*/, float /*progress*/) {}

 private:
  double duration_;
  double elapsed_ = 0;
  Ease ease_ = Ease::Linear;
};

using ActionPtr = std::unique_ptr<Action>;
using TimedActionPtr = std::unique_ptr<TimedAction>;

}  // namespace engine
