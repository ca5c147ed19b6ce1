/*
 * Makes the actions that take time. A tween's factory captures its parameters in a plan; the plan
 * runs at each start, reads the state that things are in, and returns the curve that the updates
 * then call with the eased progress. A repeated tween thus sets off from wherever the last cycle
 * ended. Changes of position go through along(), which lets them add up, while the other curves
 * set absolute values and overwrite one another.
 */
#include <algorithm>
#include <cmath>

#include "engine/Services.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/TextureCache.h"
#include "engine/nodes/ProgressBar.h"

namespace engine {
namespace {

/// What a tween does at each progress.
using Curve = std::function<void(float progress)>;

/// A timed action that plans its curve when it starts, from the state that its target is in then.
class Tween final : public TimedAction {
 public:
  using Plan = std::function<Curve(Node&)>;

  Tween(float seconds, Plan plan) : TimedAction(seconds), plan_(std::move(plan)) {}

 private:
  // Replaces the curve of the run before, along with the starting state that it had captured.
  void begin(Node& target) override { curve_ = plan_(target); }
  void update(Node& /*target*/, float progress) override { curve_(progress); }

  Plan plan_;
  Curve curve_;
};

TimedActionPtr tween(float seconds, Tween::Plan plan) {
  return std::make_unique<Tween>(seconds, std::move(plan));
}

/// Takes a node along `path`, from `start` at progress 0, and keeps whatever else moves it meanwhile.
template <class Path>
Curve along(Node& node, Path path) {
  // Whatever the node has moved since this curve last placed it is the work of something else, and
  // is kept in `drift`. If the curve put it at x = 10 and it is now at 13, drift grows by 3, and a
  // path point of 20 becomes 23.
  return [&node, path, last = node.position(), drift = Vec2{}](float t) mutable {
    drift = drift + (node.position() - last);
    last = path(t) + drift;
    node.setPosition(last);
  };
}

Curve hopping(Node& node, Vec2 end, float height, int jumps) {
  return along(node, [start = node.position(), end, height, jumps](float t) {
    // The share of the present hop that is done. With 2 jumps, t = 0.25 gives 0.5, and 4 * 0.5 *
    // 0.5 = 1 is the full height. With 0 jumps it stays 0, which makes a plain move.
    const float hop = std::fmod(t * static_cast<float>(jumps), 1.0f);
    // The end is taken as given, since start + (end - start) may miss it by a rounding error.
    const Vec2 ground = t == 1 ? end : start + (end - start) * t;
    return ground + Vec2{0, height * 4 * hop * (1 - hop)};
  });
}

Curve scaling(Node& node, Vec2 end) {
  return [&node, start = node.scale(), end](float t) { node.setScale(mix(start, end, t)); };
}

Curve turning(Node& node, float start, float end) {
  return [&node, start, end](float t) { node.setRotation(mix(start, end, t)); };
}

}  // namespace

TimedActionPtr delay(float seconds) {
  return std::make_unique<TimedAction>(seconds);
}

TimedActionPtr moveBy(float seconds, Vec2 offset) {
  return jumpBy(seconds, offset, 0, 0);
}

TimedActionPtr moveTo(float seconds, Vec2 position) {
  return jumpTo(seconds, position, 0, 0);
}

TimedActionPtr jumpBy(float seconds, Vec2 offset, float height, int jumps) {
  // The offset is added at each start, so a repeated jump goes on from where it landed.
  return tween(seconds, [=](Node& node) { return hopping(node, node.position() + offset, height, jumps); });
}

TimedActionPtr jumpTo(float seconds, Vec2 position, float height, int jumps) {
  return tween(seconds, [=](Node& node) { return hopping(node, position, height, jumps); });
}

TimedActionPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
  return tween(seconds, [=](Node& node) {
    return along(node, [=, start = node.position()](float t) {
      // De Casteljau's construction: neighbouring points are blended, then the results, until one
      // point is left.
      const Vec2 middle = mix(control1, control2, t);
      return mix(mix(mix(start, control1, t), middle, t), mix(middle, mix(control2, end, t), t), t);
    });
  });
}

TimedActionPtr scaleTo(float seconds, Vec2 scale) {
  return tween(seconds, [=](Node& node) { return scaling(node, scale); });
}

TimedActionPtr scaleTo(float seconds, float scale) {
  return scaleTo(seconds, Vec2{scale, scale});
}

TimedActionPtr scaleBy(float seconds, float factor) {
  return tween(seconds, [=](Node& node) { return scaling(node, node.scale() * factor); });
}

TimedActionPtr rotateBy(float seconds, float degrees) {
  return tween(seconds, [=](Node& node) { return turning(node, node.rotation(), node.rotation() + degrees); });
}

TimedActionPtr rotateTo(float seconds, float degrees) {
  return tween(seconds, [=](Node& node) {
    // The remainder is between -180 and 180, so the start is shifted by whole turns to lie nearest
    // the end. From 350 to 10, the difference of -340 has the remainder 20, and the node turns
    // from -10 to 10.
    return turning(node, degrees - std::remainder(degrees - node.rotation(), 360.0f), degrees);
  });
}

TimedActionPtr fadeTo(float seconds, int opacity) {
  return tween(seconds, [end = static_cast<float>(opacity)](Node& node) {
    return [&node, start = static_cast<float>(node.opacity()), end](float t) {
      // Rounded, as a cast alone would cut 254.9 down to 254.
      node.setOpacity(static_cast<int>(std::lround(mix(start, end, t))));
    };
  });
}

TimedActionPtr fadeIn(float seconds) {
  return fadeTo(seconds, kOpaque);
}

TimedActionPtr fadeOut(float seconds) {
  return fadeTo(seconds, 0);
}

TimedActionPtr progressTo(ProgressBar& bar, float seconds, float percentage) {
  // The node that runs this only lends its time; the bar is what changes.
  return tween(seconds, [&bar, percentage](Node& /*runner*/) {
    return [&bar, start = bar.percentage(), percentage](float t) { bar.setPercentage(mix(start, percentage, t)); };
  });
}

TimedActionPtr animate(Sprite& sprite, const std::vector<std::string>& pictures, float secondsEach) {
  std::vector<TexturePtr> frames;
  frames.reserve(pictures.size());
  // Looked up when the action is made, so that playing it looks up nothing.
  for (const std::string& picture : pictures) frames.push_back(textures().get(picture));
  const auto count = static_cast<float>(frames.size());
  return tween(count * secondsEach, [&sprite, frames, count](Node& /*runner*/) {
    return [&sprite, frames, count](float t) {
      // With 4 pictures, t = 0.6 gives 2.4 and so index 2; at t = 1 the 4 is clamped to 3, the
      // last picture.
      sprite.setTexture(frames.at(static_cast<std::size_t>(std::clamp(t * count, 0.0f, count - 1))));
    };
  });
}

TimedActionPtr eased(Ease ease, TimedActionPtr action) {
  action->setEase(ease);
  return action;
}

}  // namespace engine
