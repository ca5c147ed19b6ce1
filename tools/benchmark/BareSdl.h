#pragma once

#include <memory>
#include <string>

#include "engine/graphics/DrawList.h"

namespace dornquill {

/// The yardstick: a frame's quads handed straight to SDL, with nothing of the engine in between.
class BareSdl {
 public:
  /// Opens a hidden window of that many pixels. SDL's video must be running.
  BareSdl(engine::Size pixels, std::string contentFolder);
  ~BareSdl();

  /// Loads those of the frame's pictures that are new, and works out its vertices. Texts are left out.
  void prepare(const engine::DrawList& frame);
  /// Draws the prepared frame and waits for its pixels.
  void present();

 private:
  struct Drawing;  // keeps SDL out of this header

  engine::Size pixels_;
  std::string contentFolder_;
  std::unique_ptr<Drawing> drawing_;
};

}  // namespace dornquill
