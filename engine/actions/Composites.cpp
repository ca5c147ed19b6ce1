/*
 * Builds actions out of other actions, along with the steps that take no time. Seconds go down
 * through advance() and the unused ones come back up, so a composite can spend the rest of a frame
 * on its next step or cycle. A child may clear the node's actions in the middle of this, so the
 * composites look at run.dropped after each advance() and stop() of a child and do nothing more
 * once it is set.
 */
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/nodes/Node.h"

namespace engine {
namespace {

class Instant final : public Action {
 public:
  explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

  // Hands back all the seconds it was given, so several instants in a row pass within one advance
  // of their sequence.
  std::optional<double> advance(Run& run, double seconds) override {
    effect_(run.target);
    return seconds;
  }

 private:
  std::function<void(Node&)> effect_;
};

class Sequence final : public Action {
 public:
  explicit Sequence(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {}

  void start(Node& target) override { beginStep(target, 0); }

  // With delays of 0.1 s and 0.5 s, an advance of 0.25 s ends the first and passes 0.15 s on to
  // the second.
  std::optional<double> advance(Run& run, double seconds) override {
    while (current_ < steps_.size()) {
      const std::optional<double> leftOver = steps_[current_]->advance(run, seconds);
      if (!leftOver || run.dropped) return std::nullopt;
      steps_[current_]->stop();
      if (run.dropped) return std::nullopt;
      seconds = *leftOver;
      // Started only now, so that the step plans from the state in which the one before left the
      // node.
      beginStep(run.target, current_ + 1);
    }
    return seconds;
  }

 private:
  void beginStep(Node& target, std::size_t index) {
    current_ = index;
    if (current_ < steps_.size()) steps_[current_]->start(target);
  }

  std::vector<ActionPtr> steps_;
  std::size_t current_ = 0;
};

class Together final : public Action {
 public:
  explicit Together(std::vector<ActionPtr> actions) : actions_(std::move(actions)) {}

  void start(Node& target) override {
    running_.clear();
    for (const ActionPtr& action : actions_) {
      action->start(target);
      running_.push_back(action.get());
    }
  }

  std::optional<double> advance(Run& run, double seconds) override {
    double leastLeftOver = seconds;
    // Each gets the full time, and the longest has the least to spare: 0.1 s and 0.2 s, given 0.25
    // s, leave 0.15 and 0.05, and 0.05 is returned.
    for (Action*& action : running_) {
      const std::optional<double> leftOver = action->advance(run, seconds);
      if (run.dropped) return std::nullopt;
      if (!leftOver) continue;
      // Marked with null and swept out after the loop, as erasing here would upset the iteration.
      std::exchange(action, nullptr)->stop();
      if (run.dropped) return std::nullopt;
      leastLeftOver = std::min(leastLeftOver, *leftOver);
    }
    std::erase(running_, nullptr);
    return running_.empty() ? std::optional(leastLeftOver) : std::nullopt;
  }

 private:
  std::vector<ActionPtr> actions_;
  std::vector<Action*> running_;
};

class Repeat final : public Action {
 public:
  /// Without a count it never ends.
  Repeat(std::optional<std::uint32_t> times, ActionPtr action) : times_(times), action_(std::move(action)) {}

  void start(Node& target) override {
    cyclesDone_ = 0;
    // With a count of zero the action is never started, and advance() returns all its seconds.
    if (!isDone()) action_->start(target);
  }

  std::optional<double> advance(Run& run, double seconds) override {
    // The first pass may only finish a cycle begun in an earlier frame, so just the later ones can
    // show that a cycle takes no time. An endless instant therefore runs twice in each advance.
    for (bool wholeCycle = false; !isDone(); wholeCycle = true) {
      const std::optional<double> leftOver = action_->advance(run, seconds);
      if (!leftOver || run.dropped) return std::nullopt;
      action_->stop();
      if (run.dropped) return std::nullopt;
      ++cyclesDone_;
      if (isDone()) return leftOver;
      action_->start(run.target);
      // Cycles that take no time would never use up the frame.
      if (wholeCycle && *leftOver >= seconds) return std::nullopt;
      seconds = *leftOver;
    }
    return seconds;
  }

 private:
  // An empty count equals no number, so an endless repeat is never done, even if the counter wraps
  // round.
  bool isDone() const { return times_ == cyclesDone_; }

  std::optional<std::uint32_t> times_;
  ActionPtr action_;
  std::uint32_t cyclesDone_ = 0;
};

}  // namespace

ActionPtr place(Vec2 position) {
  return std::make_unique<Instant>([position](Node& node) { node.setPosition(position); });
}

ActionPtr appear() {
  return std::make_unique<Instant>(&Node::show);
}

ActionPtr vanish() {
  return std::make_unique<Instant>(&Node::hide);
}

ActionPtr call(std::function<void()> callback) {
  return std::make_unique<Instant>([callback = std::move(callback)](Node& /*target*/) { callback(); });
}

ActionPtr sequence(std::vector<ActionPtr> steps) {
  return std::make_unique<Sequence>(std::move(steps));
}

ActionPtr together(std::vector<ActionPtr> actions) {
  return std::make_unique<Together>(std::move(actions));
}

ActionPtr repeat(std::uint32_t times, ActionPtr action) {
  return std::make_unique<Repeat>(times, std::move(action));
}

ActionPtr forever(ActionPtr action) {
  return std::make_unique<Repeat>(std::nullopt, std::move(action));
}

ActionPtr after(float seconds, std::function<void()> callback) {
  return sequence(delay(seconds), call(std::move(callback)));
}

}  // namespace engine
