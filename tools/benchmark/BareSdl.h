#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/DrawList.h"
#include "engine/sdl/Sdl.h"

namespace dornquill {

/// The yardstick: a frame's quads handed straight to SDL, with nothing of the engine in between.
class BareSdl {
 public:
  /// Opens a hidden window of that many pixels. SDL's video must be running.
  BareSdl(engine::Size pixels, std::string contentFolder);

  /// Loads the frame's pictures and works out its vertices. Texts are left out.
  void prepare(const engine::DrawList& frame);
  /// Draws the prepared frame and waits for its pixels.
  void present();

 private:
  struct PreparedQuad {
    SDL_Texture* texture = nullptr;
    std::vector<SDL_Vertex> corners;
  };

  engine::Size pixels_;
  std::string contentFolder_;
  engine::sdl::Owned<SDL_Window, SDL_DestroyWindow> window_;
  engine::sdl::Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  std::map<std::string, engine::sdl::GpuTexture> textures_;
  std::vector<PreparedQuad> quads_;
};

}  // namespace dornquill
