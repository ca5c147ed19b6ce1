#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/SceneId.h"
#include "engine/audio/AudioDevice.h"
#include "engine/sdl/SdlGraphics.h"
#include "tools/benchmark/BareSdl.h"

/// Times are in seconds and memory is in bytes.
namespace dornquill {

struct FrameCost {
  double whole = 0;  ///< update, draw list and drawing
  double bare = 0;   ///< the same quads handed straight to SDL
};

/// The median frame of the scene's first four seconds.
FrameCost measureFrame(SceneId scene, engine::SdlGraphics& graphics, BareSdl& bare);
/// The 99th percentile of a frame's update and draw list, while the scene is played to its end.
double measureOwnWork(SceneId scene);
/// From asking for the scene to its first frame, with none of its pictures cached: the median of a few tries.
double measureArrival(SceneId scene, engine::SdlGraphics& graphics);

struct PlaythroughCost {
  std::size_t mostPictureMemory = 0;
  std::size_t memoryAfterFirst = 0;
  std::size_t memoryAfterLast = 0;
};

/// Plays the whole game again and again in one process, drawing a frame for every second of it.
PlaythroughCost measurePlaythroughs(int count, engine::SdlGraphics& graphics);
/// How many times faster than real time the whole game is played without drawing.
double measureBlindPace();

/// The frames around one scene change: from a while before the new scene is built, which covers the wait after the
/// change is decided, until a while after it has arrived.
struct SceneChange {
  std::string scene;      ///< the scene that arrives
  double worstFrame = 0;  ///< in seconds
  double firstFrame = 0;  ///< the frame in which the new scene was built
  int framesOver = 0;     ///< over 1/60 s
};

struct DrawnGameCost {
  double medianFrame = 0;
  std::vector<SceneChange> changes;
  int framesOver = 0;  ///< over 1/60 s at the scene changes
  double worstFrame = 0;
  std::size_t mostPictureMemory = 0;
};

/// Plays the whole game once as a player gets it: every frame drawn, the sounds through `speaker`. A frame is the
/// engine's work and the drawing, until the pixels are done.
DrawnGameCost measureDrawnGame(engine::SdlGraphics& graphics, engine::AudioDevice& speaker);

}  // namespace dornquill
