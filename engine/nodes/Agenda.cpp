/*
 * Runs a node's actions and timers, frame by frame. Dropping an entry just marks it, and the
 * advance methods erase marked entries after their loops, so a callback may add or drop entries
 * while the list is being walked. Entries are stamped with the frame in which they were added and
 * wait until a later one.
 */
#include "engine/nodes/Agenda.h"

#include <algorithm>

#include "engine/Services.h"
#include "engine/nodes/Node.h"
#include "engine/stage/Director.h"

namespace engine {

void Agenda::addAction(ActionPtr action, int tag) {
  actions_.push_back({std::move(action), {owner_}, tag, director().frameNumber()});
}

bool Agenda::hasAction(std::optional<int> tag) const {
  return std::ranges::any_of(
      actions_, [tag](const RunningAction& entry) { return !entry.run.dropped && (!tag || entry.tag == *tag); });
}

void Agenda::dropActions() {
  for (RunningAction& entry : actions_) entry.run.dropped = true;
}

void Agenda::addTimer(Callback callback, float seconds, bool repeats) {
  // Dropped timers hold null and do not match, so a callback can be added again straight after it
  // was dropped.
  if (std::ranges::find(timers_, callback, &Timer::callback) != timers_.end()) return;
  timers_.push_back({callback, seconds, seconds, repeats, director().frameNumber()});
}

void Agenda::dropTimer(Callback callback) {
  for (Timer& timer : timers_) {
    if (timer.callback == callback) timer.callback = nullptr;
  }
}

void Agenda::dropTimers() {
  for (Timer& timer : timers_) timer.callback = nullptr;
}

void Agenda::advanceActions(double seconds) {
  if (actions_.empty()) return;
  for (RunningAction& entry : actions_) {
    if (entry.run.dropped || entry.addedInFrame == director().frameNumber()) continue;
    if (!std::exchange(entry.started, true)) entry.action->start(owner_);
    // advance() may itself lead to the action being dropped. The flag is therefore read after it,
    // and stop() is called just for an action that ended by itself.
    if (entry.action->advance(entry.run, seconds) && !std::exchange(entry.run.dropped, true)) entry.action->stop();
  }
  actions_.remove_if([](const RunningAction& entry) { return entry.run.dropped; });
}

void Agenda::advanceTimers(double seconds) {
  if (timers_.empty()) return;
  for (Timer& timer : timers_) {
    if (!timer.callback || timer.addedInFrame == director().frameNumber()) continue;
    timer.remaining -= seconds;
    if (timer.remaining > kTimeTolerance) continue;
    // Adding the interval carries the overshoot over: with 0.02 s left of a 1 s timer, a step of
    // 0.05 s leaves 0.97 s. A timer fires at most once per call, however long the step.
    timer.remaining += timer.interval;
    // A timer that does not repeat is cleared before its call, so that the callback can add itself
    // anew; addTimer() would otherwise find it still pending and do nothing.
    const Callback callback = timer.repeats ? timer.callback : std::exchange(timer.callback, nullptr);
    (owner_.*callback)();
  }
  timers_.remove_if([](const Timer& timer) { return !timer.callback; });
}

}  // namespace engine
