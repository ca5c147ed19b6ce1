#pragma once

#include <cstdint>
#include <list>
#include <optional>

#include "engine/actions/Action.h"

namespace engine {

/// What one node has in store: its actions and timers. Any of their callbacks may change it.
class Agenda {
 public:
  using Callback = void (Node::*)();

  explicit Agenda(Node& owner) : owner_(owner) {}

  void addAction(ActionPtr action, int tag);
  /// Whether an action runs; with a tag, one that carries it.
  bool hasAction(std::optional<int> tag) const;
  void dropActions();

  /// Does nothing if the callback is pending already.
  void addTimer(Callback callback, float seconds, bool repeats);
  void dropTimer(Callback callback);
  void dropTimers();

  /// Advances what was added before the present frame.
  void advanceActions(double seconds);
  void advanceTimers(double seconds);

 private:
  struct RunningAction {
    ActionPtr action;
    Action::Run run;
    int tag = 0;
    std::uint64_t addedInFrame = 0;
    bool started = false;
  };

  struct Timer {
    Callback callback = nullptr;  ///< null once dropped
    double interval = 0;
    double remaining = 0;
    bool repeats = false;
    std::uint64_t addedInFrame = 0;
  };

  // Lists, and entries that are marked rather than erased, stay valid under a callback that changes them.
  Node& owner_;
  std::list<RunningAction> actions_;
  std::list<Timer> timers_;
};

}  // namespace engine
