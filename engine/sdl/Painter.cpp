/*
 * Draws quads as clipped triangles, in batches. Each quad is mapped to pixels, reduced to what its
 * picture covers, cut to the view and added to the batch, which is flushed when the texture or
 * blend mode changes and at the end of each pass. An overlay is painted on a texture of its own
 * and then blended over the rest, as a pass begins by clearing its whole target.
 */
#include "engine/sdl/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/Picture.h"

namespace engine::sdl {
namespace {

using Outline = std::vector<SDL_Vertex>;

// Without an overlap, the width or height comes out zero or negative, which addQuad() checks for.
Rect common(const Rect& a, const Rect& b) {
  const float x = std::max(a.x, b.x);
  const float y = std::max(a.y, b.y);
  return {x, y, std::min(a.right(), b.right()) - x, std::min(a.top(), b.top()) - y};
}

SDL_FPoint between(SDL_FPoint a, SDL_FPoint b, float t) {
  return {std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t)};
}

/// Cuts off the part of a convex outline where a coordinate passes `limit` in the direction of `sign`.
void cut(Outline& outline, Outline& spare, float SDL_FPoint::*axis, int limit, float sign) {
  const auto edge = static_cast<float>(limit);
  const auto excess = [&](const SDL_Vertex& vertex) { return (vertex.position.*axis - edge) * sign; };
  // Walks round the outline, keeps the corners inside and adds a point where a side crosses the
  // edge. An empty outline stays empty.
  spare.clear();
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const SDL_Vertex& from = outline[i];
    const SDL_Vertex& to = outline[(i + 1) % outline.size()];
    if (excess(from) <= 0) spare.push_back(from);
    if (excess(from) * excess(to) < 0) {
      // Measured from the inner end, so that opposite sides of an upright quad are cut exactly alike.
      const auto& [inner, outer] = excess(from) < 0 ? std::tie(from, to) : std::tie(to, from);
      // With the edge at 100, an inner end at 80 and an outer one at 140, t is -20 / (-20 - 40), a
      // third of the way.
      const float t = excess(inner) / (excess(inner) - excess(outer));
      spare.push_back(
          {between(inner.position, outer.position, t), from.color, between(inner.tex_coord, outer.tex_coord, t)});
      // Interpolation may round to just beside the edge, so the coordinate is set outright.
      spare.back().position.*axis = edge;
    }
  }
  outline.swap(spare);
}

/// Keeps the bars beside the view black. It also saves the software renderer seconds on a much enlarged picture.
void clip(Outline& outline, Outline& spare, const SDL_Rect& view) {
  cut(outline, spare, &SDL_FPoint::x, view.x, -1);
  cut(outline, spare, &SDL_FPoint::x, view.x + view.w, 1);
  cut(outline, spare, &SDL_FPoint::y, view.y, -1);
  cut(outline, spare, &SDL_FPoint::y, view.y + view.h, 1);
}

/// SDL's software renderer multiplies four times a triangle's box by a texture coordinate in 32 bits, and reads wild
/// memory if that overflows. A band of this many rows can be drawn at once with room to spare.
int safeRows(const Image& image, const SDL_Rect& view) {
  // In a view 1920 wide, an image of 2048 pixels a side gives 68 rows. The least is 1, as the loop
  // in addQuad() must move on.
  return std::max(1, (1 << 28) / view.w / std::max(image.width, image.height));
}

bool drawsInSoftware(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool hasSize(SDL_Texture* texture, const SDL_Rect& rect) {
  int width = 0;
  int height = 0;
  return texture && SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) == 0 && width == rect.w &&
         height == rect.h;
}

}  // namespace

Painter::Painter(SDL_Renderer& renderer) : renderer_(renderer), inSoftware_(drawsInSoftware(renderer)) {}

void Painter::paint(const DrawList& frame, const SDL_Rect& view) {
  const std::span quads(frame.quads);
  if (frame.overlay) {
    paintOnBlack(quads.first(frame.overlay->first), frame.window, view);
    paintOverlay(quads.subspan(frame.overlay->first), frame.window, view, frame.overlay->opacity);
  } else {
    overlay_.reset();
    paintOnBlack(quads, frame.window, view);
  }
}

GpuTexture Painter::createTarget(int width, int height) const {
  return GpuTexture(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
}

void Painter::paintOverlay(std::span<const Quad> quads, Size window, const SDL_Rect& view, float opacity) {
  if (!hasSize(overlay_.get(), view)) overlay_ = createTarget(view.w, view.h);
  if (!overlay_) return;

  // The target in use can itself be a texture, so it is remembered and put back.
  SDL_Texture* target = SDL_GetRenderTarget(&renderer_);
  SDL_SetRenderTarget(&renderer_, overlay_.get());
  paintOnBlack(quads, window, {0, 0, view.w, view.h});
  SDL_SetRenderTarget(&renderer_, target);

  SDL_SetTextureBlendMode(overlay_.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(overlay_.get(), static_cast<Uint8>(std::lround(opacity * SDL_ALPHA_OPAQUE)));
  SDL_RenderCopy(&renderer_, overlay_.get(), nullptr, &view);
}

void Painter::paintOnBlack(std::span<const Quad> quads, Size window, const SDL_Rect& view) {
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(&renderer_);
  // The window's y runs up, the pixels' down. In a view 1600 by 900 at (0, 50), the point (400, 0)
  // of a window 800 by 450 lands on (800, 950).
  const Affine windowToPixels{{static_cast<float>(view.w) / window.width, 0},
                              {0, -static_cast<float>(view.h) / window.height},
                              {static_cast<float>(view.x), static_cast<float>(view.y + view.h)}};
  for (const Quad& quad : quads) addQuad(quad, windowToPixels * quad.toWindow, view);
  // A batch left over would be drawn on whatever target is set next.
  flush();
}

void Painter::addQuad(const Quad& quad, const Affine& toPixels, const SDL_Rect& view) {
  const Picture::Level* level = nullptr;
  if (quad.texture) {
    const float scale = std::max(distance({}, toPixels.xAxis), distance({}, toPixels.yAxis));
    level = static_cast<Picture*>(quad.texture)->levelFor(scale, renderer_);
    if (!level) return;
  }
  const Rect area = level ? level->image.area : quad.part;
  // A trimmed picture has pixels only inside its area; the rest of the part is transparent and
  // goes undrawn.
  const Rect part = common(quad.part, area);
  if (part.width <= 0 || part.height <= 0) return;

  const auto corner = [&](float x, float y) {
    Vec2 pixel = toPixels(Vec2{x, y});
    // The software renderer drops fractions of a pixel, which would leave gaps between the bands.
    if (inSoftware_) pixel = {std::round(pixel.x), std::round(pixel.y)};
    const auto [r, g, b, a] = quad.color;
    return SDL_Vertex{{pixel.x, pixel.y}, {r, g, b, a}, {(x - area.x) / area.width, (area.top() - y) / area.height}};
  };
  const bool opaque = quad.color.a == SDL_ALPHA_OPAQUE && (!level || level->image.opaque);
  // Comes before any corner is added, as it may flush the batch that belongs to the last texture.
  use(level ? level->uploaded.get() : nullptr, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);

  const int rows = inSoftware_ && level ? safeRows(level->image, view) : view.h;
  for (int top = 0; top < view.h; top += rows) {
    // Made anew for each band, since clipping changes the outline. With 1080 rows in bands of 68,
    // the last band has 60.
    outline_ = {corner(part.x, part.top()), corner(part.right(), part.top()), corner(part.right(), part.y),
                corner(part.x, part.y)};
    clip(outline_, spare_, {view.x, view.y + top, view.w, std::min(rows, view.h - top)});
    addOutline();
  }
}

void Painter::addOutline() {
  const auto first = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), outline_.begin(), outline_.end());
  // A fan round the first corner: four corners from index 8 give 8, 9, 10 and 8, 10, 11. Fewer
  // than three give no triangle.
  for (int last = first + 2; last < std::ssize(vertices_); ++last) {
    indices_.insert(indices_.end(), {first, last - 1, last});
  }
}

void Painter::use(SDL_Texture* texture, SDL_BlendMode blend) {
  // flush() draws with the old texture and blend mode, so it must run before they change.
  if (texture != texture_ || blend != blend_) flush();
  texture_ = texture;
  blend_ = blend;
}

void Painter::flush() {
  if (!indices_.empty()) {
    if (texture_) {
      SDL_SetTextureBlendMode(texture_, blend_);
    } else {
      SDL_SetRenderDrawBlendMode(&renderer_, blend_);
    }
    SDL_RenderGeometry(&renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
  }
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine::sdl
