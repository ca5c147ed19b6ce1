#pragma once

#include <cstdint>
#include <string>

#include "engine/Services.h"
#include "engine/audio/Audio.h"
#include "engine/core/Dice.h"
#include "engine/core/Files.h"
#include "engine/graphics/TextureCache.h"
#include "engine/stage/Director.h"

namespace engine {

/// The outside world, as a host hands it in. What it refers to must outlive the engine.
struct Platform {
  Graphics& graphics;
  AudioDevice& audio;
  Store& store;
  Host& host;
  std::string resourceRoot;    ///< holds the files that are needed before any search path is set
  std::string writableFolder;  ///< where the app may save files
  std::uint64_t seed = 0;
};

/// The engine. One exists at a time, and the functions of Services.h lead to its parts.
/// It has no clock of its own: a run is a function of the seed and of the input before each frame.
class Engine {
 public:
  explicit Engine(Platform world);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  /// Does what other threads asked for, then lets one frame interval pass. Draws nothing.
  void runFrame();

  Platform platform;
  Dice dice{platform.seed};
  Files files{platform.resourceRoot, platform.writableFolder};
  TextureCache textures{platform.graphics, files};
  Audio audio{platform.audio, files};
  Director director;
};

}  // namespace engine
