#pragma once

namespace engine {

enum class Ease { Linear, SineIn, SineOut, SineInOut, BackInOut, BounceOut, ElasticOut };

/// Reshapes a progress from 0 to 1. The ends stay put; the back and elastic eases overshoot between them.
float applyEase(Ease ease, float t);

}  // namespace engine
