/*
 * Draws a frame's picture quads with plain SDL calls, for comparison with the engine's own
 * drawing. prepare does the work that can be done ahead, which is loading textures and turning
 * quads into vertices in pixels. present then draws what the last prepare left, as often as it is
 * called. The textures stay cached by name between frames, while the quads are replaced.
 */
#include "tools/benchmark/BareSdl.h"

#include <array>
#include <map>
#include <vector>

#include <SDL_image.h>

#include "engine/sdl/Sdl.h"

namespace dornquill {

using namespace engine;

struct BareSdl::Drawing {
  struct PreparedQuad {
    SDL_Texture* texture = nullptr;
    std::array<SDL_Vertex, 4> corners;
  };

  // Members are destroyed from the last to the first, so the textures go before their renderer,
  // and the renderer before its window.
  sdl::Owned<SDL_Window, SDL_DestroyWindow> window;
  sdl::Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
  std::map<std::string, sdl::GpuTexture> textures;
  std::vector<PreparedQuad> quads;
};

BareSdl::BareSdl(Size pixels, std::string contentFolder)
    : pixels_(pixels), contentFolder_(std::move(contentFolder)), drawing_(std::make_unique<Drawing>()) {
  drawing_->window.reset(sdl::checked(
      SDL_CreateWindow("", 0, 0, static_cast<int>(pixels.width), static_cast<int>(pixels.height), SDL_WINDOW_HIDDEN)));
  drawing_->renderer.reset(sdl::checked(SDL_CreateRenderer(drawing_->window.get(), -1, 0)));
}

BareSdl::~BareSdl() = default;

void BareSdl::prepare(const DrawList& frame) {
  drawing_->quads.clear();
  // Turns upward window coordinates into downward pixels: y = 0 lands on the bottom edge,
  // pixels_.height, and y = frame.window.height on 0.
  const Affine toPixels{
      {pixels_.width / frame.window.width, 0}, {0, -pixels_.height / frame.window.height}, {0, pixels_.height}};
  for (const Quad& quad : frame.quads) {
    if (!quad.texture || quad.texture->kind() != Texture::Kind::Picture) continue;
    // A name met for the first time gets an empty entry here, which the load below fills.
    sdl::GpuTexture& texture = drawing_->textures[quad.texture->name()];
    const std::string path = contentFolder_ + "/" + quad.texture->name();
    if (!texture) texture.reset(sdl::checked(IMG_LoadTexture(drawing_->renderer.get(), path.c_str())));

    const auto corner = [&](float x, float y) {
      const Vec2 pixel = toPixels(quad.toWindow(Vec2{x, y}));
      const Size size = quad.texture->size();
      const Color color = quad.color;
      // Texture coordinates count from the top, so in a picture 100 high, y = 100 gives 0 and y =
      // 25 gives 0.75.
      return SDL_Vertex{
          {pixel.x, pixel.y}, {color.r, color.g, color.b, color.a}, {x / size.width, 1 - y / size.height}};
    };
    const Rect part = quad.part;
    drawing_->quads.push_back({texture.get(),
                               {corner(part.x, part.top()), corner(part.right(), part.top()),
                                corner(part.right(), part.y), corner(part.x, part.y)}});
  }
}

void BareSdl::present() {
  // Two triangles that share the diagonal from the top left corner, 0, to the bottom right one, 2.
  constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
  SDL_RenderClear(drawing_->renderer.get());
  for (const Drawing::PreparedQuad& quad : drawing_->quads) {
    SDL_RenderGeometry(drawing_->renderer.get(), quad.texture, quad.corners.data(), 4, kTriangles.data(),
                       kTriangles.size());
  }
  sdl::awaitPixels(*drawing_->renderer);
  SDL_RenderPresent(drawing_->renderer.get());
}

}  // namespace dornquill
