#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/actions/Ease.h"
#include "engine/core/Geometry.h"

namespace engine {

/// How one value changes in the course of an animation.
template <class T>
struct Timeline {
  struct Key {
    float time = 0;
    T value{};
    std::optional<Ease> ease;  ///< of the way to the next key; none: the value holds until then
  };

  std::vector<Key> keys;  ///< in order of time

  /// False if the animation leaves the value alone. There is no value to ask for then.
  bool isKeyed() const { return !keys.empty(); }

  /// The value of the last key that `time` has reached.
  T stepAt(float time) const { return keyAt(time)->value; }

  /// The value on the way between the keys on either side of `time`.
  T mixAt(float time) const {
    const auto from = keyAt(time);
    const auto to = from + 1;
    if (to == keys.end() || time <= from->time || !from->ease) return from->value;
    return mix(from->value, to->value, applyEase(*from->ease, (time - from->time) / (to->time - from->time)));
  }

 private:
  auto keyAt(float time) const {
    return std::ranges::upper_bound(keys.begin() + 1, keys.end(), time, {}, &Key::time) - 1;
  }
};

}  // namespace engine
