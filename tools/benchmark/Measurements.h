#pragma once

#include <cstddef>

#include "common/SceneId.h"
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

}  // namespace dornquill
