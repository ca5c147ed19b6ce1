/*
 * Counts a timed action's seconds and turns them into eased progress, ending on exactly 1 whatever
 * the ease.
 */
#include "engine/actions/Action.h"

namespace engine {

void TimedAction::start(Node& target) {
  elapsed_ = 0;
  begin(target);
}

std::optional<double> TimedAction::advance(Run& run, double seconds) {
  elapsed_ += seconds;
  if (elapsed_ + kTimeTolerance < duration_) {
    update(run.target, applyEase(ease_, elapsed_ > 0 ? static_cast<float>(elapsed_ / duration_) : 0));
    return std::nullopt;
  }
  update(run.target, 1);
  // Slightly negative if the tolerance ended it early, so what follows in a sequence gains no
  // time.
  return elapsed_ - duration_;
}

}  // namespace engine
