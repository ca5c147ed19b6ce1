#include "tools/benchmark/BareSdl.h"

#include <array>

#include <SDL_image.h>

namespace dornquill {

using namespace engine;

BareSdl::BareSdl(Size pixels, std::string contentFolder)
    : pixels_(pixels),
      contentFolder_(std::move(contentFolder)),
      window_(sdl::checked(SDL_CreateWindow("", 0, 0, static_cast<int>(pixels.width), static_cast<int>(pixels.height),
                                            SDL_WINDOW_HIDDEN))),
      renderer_(sdl::checked(SDL_CreateRenderer(window_.get(), -1, 0))) {}

void BareSdl::prepare(const DrawList& frame) {
  quads_.clear();
  textures_.clear();
  const Affine toPixels{
      {pixels_.width / frame.window.width, 0}, {0, -pixels_.height / frame.window.height}, {0, pixels_.height}};
  for (const Quad& quad : frame.quads) {
    if (!quad.texture || quad.texture->kind() != Texture::Kind::Picture) continue;
    sdl::GpuTexture& texture = textures_[quad.texture->name()];
    const std::string path = contentFolder_ + "/" + quad.texture->name();
    if (!texture) texture.reset(sdl::checked(IMG_LoadTexture(renderer_.get(), path.c_str())));

    const auto corner = [&](float x, float y) {
      const Vec2 pixel = toPixels(quad.toWindow(Vec2{x, y}));
      const Size size = quad.texture->size();
      const Color color = quad.color;
      return SDL_Vertex{
          {pixel.x, pixel.y}, {color.r, color.g, color.b, color.a}, {x / size.width, 1 - y / size.height}};
    };
    const Rect part = quad.part;
    quads_.push_back({texture.get(),
                      {corner(part.x, part.top()), corner(part.right(), part.top()), corner(part.right(), part.y),
                       corner(part.x, part.y)}});
  }
}

void BareSdl::present() {
  constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
  SDL_RenderClear(renderer_.get());
  for (const PreparedQuad& quad : quads_) {
    SDL_RenderGeometry(renderer_.get(), quad.texture, quad.corners.data(), 4, kTriangles.data(), kTriangles.size());
  }
  sdl::awaitPixels(*renderer_);
  SDL_RenderPresent(renderer_.get());
}

}  // namespace dornquill
