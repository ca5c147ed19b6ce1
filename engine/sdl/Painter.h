#pragma once

#include <span>
#include <vector>

#include "engine/graphics/DrawList.h"
#include "engine/sdl/Sdl.h"

namespace engine::sdl {

/// Turns draw lists into triangles. Quads that follow each other with one texture go to the renderer together.
class Painter {
 public:
  explicit Painter(SDL_Renderer& renderer);

  /// Blackens the renderer's target and stretches the frame over `view`, which is in pixels from the top left.
  void paint(const DrawList& frame, const SDL_Rect& view);
  /// A texture to paint on; null if there can be none.
  GpuTexture createTarget(int width, int height) const;

 private:
  void paintOverlay(std::span<const Quad> quads, Size window, const SDL_Rect& view, float opacity);
  void paintOnBlack(std::span<const Quad> quads, Size window, const SDL_Rect& view);
  void addQuad(const Quad& quad, const Affine& toPixels, const SDL_Rect& view);
  void addOutline();
  void use(SDL_Texture* texture, SDL_BlendMode blend);
  void flush();

  SDL_Renderer& renderer_;
  bool inSoftware_;
  GpuTexture overlay_;  ///< kept for as long as one frame after another has an overlay

  // The batch.
  SDL_Texture* texture_ = nullptr;
  SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;

  // Kept between quads for their memory.
  std::vector<SDL_Vertex> outline_;
  std::vector<SDL_Vertex> spare_;
};

}  // namespace engine::sdl
