/*
 * Turns PNG files into pixels ready for filtered drawing, and surfaces back into PNG bytes. A
 * decoded surface goes through trimmed(), which brings it to RGBA32 and copies the box round its
 * visible pixels, and the result goes through halved() for the half size. Both end with
 * bleedEdges() unless the picture is opaque. The functions share no state and work on their
 * arguments alone.
 */
#include "engine/sdl/Image.h"

#include <algorithm>
#include <span>

#include <SDL_image.h>

namespace engine::sdl {
namespace {

/// The transparent pixels kept round a trimmed picture, so that its edge is filtered softly at half size too.
constexpr int kMargin = 2;

bool isVisible(Color pixel) {
  return pixel.a != 0;
}

// Needs four bytes to a pixel, so trimmed() converts first. The pitch is in bytes and can be more
// than the width takes, hence the step by pitch / 4.
std::span<const Color> row(const SDL_Surface& surface, int y) {
  const auto* start = static_cast<const Color*>(surface.pixels) + std::ptrdiff_t{y} * (surface.pitch / 4);
  return {start, start + surface.w};
}

// Joins one rectangle per row that shows anything. With visible pixels 4 to 6 in row 5, that is x
// 2, y 3, 7 wide and 5 high, margins included.
SDL_Rect visibleBox(const SDL_Surface& surface) {
  SDL_Rect box{};
  for (int y = 0; y < surface.h; ++y) {
    const auto pixels = row(surface, y);
    const auto first = std::ranges::find_if(pixels, isVisible);
    if (first == pixels.end()) continue;
    const auto end = std::find_if(pixels.rbegin(), pixels.rend(), isVisible).base();
    const SDL_Rect line{static_cast<int>(first - pixels.begin()) - kMargin, y - kMargin,
                        static_cast<int>(end - first) + 2 * kMargin, 1 + 2 * kMargin};
    SDL_UnionRect(&box, &line, &box);
  }
  // The margins can reach past the surface, where there is nothing to copy. A wholly transparent
  // surface gives an empty box.
  const SDL_Rect whole{0, 0, surface.w, surface.h};
  SDL_Rect inside{};
  return SDL_IntersectRect(&box, &whole, &inside) ? inside : SDL_Rect{};
}

/// The mean of the pixels from (left, top) to (right, bottom), in which each colour weighs as much as it is opaque.
Color mean(const Image& image, int left, int top, int right, int bottom) {
  // One pixel of red 200 at alpha 255 among three transparent ones gives red 200 and alpha 63: the
  // colour is kept, only the opacity is shared out.
  unsigned red = 0, green = 0, blue = 0, alpha = 0, count = 0;
  for (int y = std::max(top, 0); y <= std::min(bottom, image.height - 1); ++y) {
    for (int x = std::max(left, 0); x <= std::min(right, image.width - 1); ++x) {
      const Color pixel = image.pixels[y * image.width + x];
      red += pixel.r * pixel.a;
      green += pixel.g * pixel.a;
      blue += pixel.b * pixel.a;
      alpha += pixel.a;
      ++count;
    }
  }
  if (alpha == 0) return {0, 0, 0, 0};
  return {static_cast<Uint8>(red / alpha), static_cast<Uint8>(green / alpha), static_cast<Uint8>(blue / alpha),
          static_cast<Uint8>(alpha / count)};
}

/// Gives the transparent pixels along an outline the outline's colour. Filtering would otherwise mix black into it.
void bleedEdges(Image& image) {
  const auto bleedInto = [&image](int x, int y) {
    Color& pixel = image.pixels[y * image.width + x];
    if (isVisible(pixel)) return;
    pixel = mean(image, x - 1, y - 1, x + 1, y + 1);
    // Alpha 0 keeps the pixel invisible and without weight in its neighbours' means, so the order
    // of filling does not matter.
    pixel.a = 0;
  };
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const int right = std::min(x + 1, image.width - 1);
      const int below = std::min(y + 1, image.height - 1);
      const auto shows = [&image](int column, int line) {
        return +isVisible(image.pixels[line * image.width + column]);
      };
      // The filter mixes squares of four pixels.
      const int showing = shows(x, y) + shows(right, y) + shows(x, below) + shows(right, below);
      if (showing == 0 || showing == 4) continue;
      for (const int line : {y, below}) {
        for (const int column : {x, right}) bleedInto(column, line);
      }
    }
  }
}

}  // namespace

Surface decodePng(const std::string& path) {
  const Owned<SDL_RWops, SDL_RWclose> file(openToRead(path));
  return Surface(checked(IMG_LoadPNG_RW(file.get())));
}

std::string encodePng(SDL_Surface& surface) {
  constexpr int kRoomForHeaders = 4096;
  std::string bytes(2 * surface.pitch * surface.h + kRoomForHeaders, '\0');
  const Owned<SDL_RWops, SDL_RWclose> memory(checked(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()))));
  if (IMG_SavePNG_RW(&surface, memory.get(), 0) != 0) throw FileError(SDL_GetError());
  // The stream's position tells how much was written, which is why saving must leave the stream
  // open.
  bytes.resize(SDL_RWtell(memory.get()));
  return bytes;
}

Image trimmed(Surface surface) {
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(checked(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0)));
  }
  const SDL_Rect box = visibleBox(*surface);
  // Rows count from the top, the area from the bottom: in a picture 100 high, a box at y 10 with
  // height 30 lies at 60.
  const Rect area{static_cast<float>(box.x), static_cast<float>(surface->h - box.y - box.h), static_cast<float>(box.w),
                  static_cast<float>(box.h)};
  Image image{box.w, box.h, {}, area};
  image.pixels.reserve(static_cast<std::size_t>(box.w) * box.h);
  for (int y = box.y; y < box.y + box.h; ++y) {
    const auto kept = row(*surface, y).subspan(box.x, box.w);
    image.pixels.insert(image.pixels.end(), kept.begin(), kept.end());
  }
  image.opaque = std::ranges::all_of(image.pixels, [](Color pixel) { return pixel.a == SDL_ALPHA_OPAQUE; });
  if (!image.opaque) bleedEdges(image);
  return image;
}

Image halved(const Image& image) {
  Image half{(image.width + 1) / 2, (image.height + 1) / 2, {}, image.area, image.opaque};
  // An odd side grows by a pixel, to the right or downwards.
  half.area.width = static_cast<float>(2 * half.width);
  half.area.height = static_cast<float>(2 * half.height);
  // Keeps the top edge in place: an area from 10 to 15 becomes 6 high and starts at 9.
  half.area.y = image.area.top() - half.area.height;
  half.pixels.reserve(static_cast<std::size_t>(half.width) * half.height);
  for (int y = 0; y < image.height; y += 2) {
    for (int x = 0; x < image.width; x += 2) half.pixels.push_back(mean(image, x, y, x + 1, y + 1));
  }
  if (!half.opaque) bleedEdges(half);
  return half;
}

}  // namespace engine::sdl
