#include "engine/actions/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// Backs away by a tenth of the way before setting off.
float backIn(float t) {
  constexpr float kPull = 2.595f;
  return t * t * ((kPull + 1) * t - kPull);
}

/// A fall and three hops, each half as long and a quarter as high as the one before.
float bounceOut(float t) {
  const float time = t * 2.75f;
  const auto hop = [time](float peakTime, float halfLength) {
    return 1 + (time - peakTime) * (time - peakTime) - halfLength * halfLength;
  };
  if (time < 1) return hop(0, 1);
  if (time < 2) return hop(1.5f, 0.5f);
  if (time < 2.5f) return hop(2.25f, 0.25f);
  return hop(2.625f, 0.125f);
}

float elasticOut(float t) {
  constexpr float kPeriod = 0.3f;
  return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t / kPeriod);
}

}  // namespace

float applyEase(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: break;
    case Ease::SineIn: return 1 - std::cos(t * kPi / 2);
    case Ease::SineOut: return std::sin(t * kPi / 2);
    case Ease::SineInOut: return (1 - std::cos(t * kPi)) / 2;
    case Ease::BackInOut: return t < 0.5f ? backIn(2 * t) / 2 : 1 - backIn(2 - 2 * t) / 2;
    case Ease::BounceOut: return bounceOut(t);
    case Ease::ElasticOut: return elasticOut(t);
  }
  return t;
}

}  // namespace engine
