#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

/// The stock actions. Times are seconds and angles clockwise degrees; a time of 0 makes the change at once.
namespace engine {

class ProgressBar;
class Sprite;

TimedActionPtr delay(float seconds);

/// Moves that run together add up.
TimedActionPtr moveBy(float seconds, Vec2 offset);
TimedActionPtr moveTo(float seconds, Vec2 position);
TimedActionPtr jumpBy(float seconds, Vec2 offset, float height, int jumps);
TimedActionPtr jumpTo(float seconds, Vec2 position, float height, int jumps);
/// Along the cubic curve from where the node is.
TimedActionPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);

/// Of two scalings that run together, the later wins.
TimedActionPtr scaleTo(float seconds, Vec2 scale);
TimedActionPtr scaleTo(float seconds, float scale);
TimedActionPtr scaleBy(float seconds, float factor);

TimedActionPtr rotateBy(float seconds, float degrees);
/// The short way round.
TimedActionPtr rotateTo(float seconds, float degrees);

TimedActionPtr fadeTo(float seconds, int opacity);
TimedActionPtr fadeIn(float seconds);
TimedActionPtr fadeOut(float seconds);

/// From the bar's present percentage. The bar must outlive the action, whichever node runs it.
TimedActionPtr progressTo(ProgressBar& bar, float seconds, float percentage);
/// Shows the pictures one after another and keeps the last. The sprite must outlive the action.
TimedActionPtr animate(Sprite& sprite, const std::vector<std::string>& pictures, float secondsEach);

TimedActionPtr eased(Ease ease, TimedActionPtr action);

/// Steps of no duration.
ActionPtr place(Vec2 position);
ActionPtr appear();
ActionPtr vanish();
ActionPtr call(std::function<void()> callback);

/// One after another; time that a step leaves over goes to the next.
ActionPtr sequence(std::vector<ActionPtr> steps);
/// Side by side, until the longest has ended.
ActionPtr together(std::vector<ActionPtr> actions);
ActionPtr repeat(std::uint32_t times, ActionPtr action);
ActionPtr forever(ActionPtr action);

/// A list of actions, which braces cannot make because actions are not copied.
template <std::derived_from<Action>... Kinds>
std::vector<ActionPtr> actionList(std::unique_ptr<Kinds>... actions) {
  std::vector<ActionPtr> list;
  list.reserve(sizeof...(actions));
  (list.push_back(std::move(actions)), ...);
  return list;
}

template <std::derived_from<Action>... Kinds>
ActionPtr sequence(std::unique_ptr<Kinds>... steps) {
  return sequence(actionList(std::move(steps)...));
}

template <std::derived_from<Action>... Kinds>
ActionPtr together(std::unique_ptr<Kinds>... actions) {
  return together(actionList(std::move(actions)...));
}

/// A delay, then a call.
ActionPtr after(float seconds, std::function<void()> callback);

}  // namespace engine
