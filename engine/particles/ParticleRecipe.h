#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// What a particle file says; docs/particles.md explains each key. Lengths are points, and times are seconds.
struct ParticleRecipe {
  /// Each particle draws its own value from it.
  struct Range {
    float low = 0;
    float high = 0;
  };

  std::vector<std::string> pictures;
  std::vector<Color> colors;
  float rate = 0;                 ///< particles a second
  std::optional<float> duration;  ///< of the emission; none: without end
  float life = 1;
  Range x, y;
  Range direction;  ///< clockwise degrees from straight up
  Range speed;
  float gravity = 0;
  float drag = 0;
  Range size;
  float endScale = 1;
  Range spin, tumble;  ///< degrees a second
  float fade = 0;      ///< the last part of a life, from 0 to 1, in which the particle fades

  float mostAlive() const { return rate * std::min(life, duration.value_or(life)); }
};

/// Reads the text of a ".plist" file. Throws FileError if it is malformed or absurd.
ParticleRecipe readParticleRecipe(std::string_view text);

}  // namespace engine
