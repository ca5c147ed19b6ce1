/*
 * Makes a surface from a text: the font is opened afresh for each call, a size is chosen, the
 * lines are set, and they are then copied into a surface of the box's size. A style without a box
 * gets the bare surface of its lines. One lock is held throughout, as it also covers starting the
 * font library.
 */
#include "engine/sdl/Text.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <sstream>

#include <SDL_ttf.h>

namespace engine::sdl {
namespace {

constexpr int kSmallestFontSize = 4;

int rounded(float points) {
  return static_cast<int>(std::lround(points));
}

// Measures at the font's present size, so the size must be set beforehand.
int widestWord(TTF_Font& font, const std::string& text) {
  int widest = 0;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    int width = 0;
    TTF_SizeUTF8(&font, word.c_str(), &width, nullptr);
    widest = std::max(widest, width);
  }
  return widest;
}

Surface setLines(TTF_Font& font, const std::string& text, const TextStyle& style, int fontSize) {
  TTF_SetFontSize(&font, fontSize);
  const auto [r, g, b, a] = style.color;
  // SDL_ttf refuses a text without width.
  const char* shown = text.empty() ? " " : text.c_str();
  // Without a box the width is 0, at which SDL_ttf breaks lines only at newlines.
  return Surface(checked(TTF_RenderUTF8_Blended_Wrapped(&font, shown, {r, g, b, a}, rounded(style.box.width))));
}

/// The largest font size, up to the style's, at which the text fits the box without a broken word.
int fittingSize(TTF_Font& font, const std::string& text, const TextStyle& style) {
  const auto fits = [&](int size) {
    // The height comes first because setLines also sets the size that widestWord measures at. The
    // second test is needed because wrapping splits a word that is too wide, and the height may
    // still fit.
    return setLines(font, text, style, size)->h <= rounded(style.box.height) &&
           widestWord(font, text) <= rounded(style.box.width);
  };
  // From 6, sizes 6 and 5 are tried, and 4 is then taken untried. A style that asks for less than
  // 4 keeps its own size.
  int size = rounded(style.fontSize);
  while (size > kSmallestFontSize && !fits(size)) --size;
  return size;
}

Surface placeInBox(SDL_Surface& lines, const TextStyle& style) {
  Surface box(checked(SDL_CreateRGBSurfaceWithFormat(0, rounded(style.box.width), rounded(style.box.height), 32,
                                                     SDL_PIXELFORMAT_RGBA32)));
  SDL_Rect place{style.align == TextAlign::Centre ? (box->w - lines.w) / 2 : 0, 0, 0, 0};
  // Copies colour and alpha as they are; blending onto the empty box would darken the soft edges
  // of the letters.
  SDL_SetSurfaceBlendMode(&lines, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(&lines, nullptr, box.get(), &place);
  return box;
}

Owned<TTF_Font, TTF_CloseFont> openFont(const std::string& fontPath, int fontSize) {
  if (TTF_WasInit() == 0) TTF_Init();
  // The 1 hands the stream to SDL_ttf, which closes it with the font.
  return Owned<TTF_Font, TTF_CloseFont>(checked(TTF_OpenFontRW(openToRead(fontPath), 1, fontSize)));
}

std::mutex fontLibrary;

}  // namespace

Surface setText(const std::string& text, const TextStyle& style, const std::string& fontPath) {
  const std::scoped_lock lock(fontLibrary);
  const int fontSize = rounded(style.fontSize);
  const Owned<TTF_Font, TTF_CloseFont> font = openFont(fontPath, fontSize);
  // The text is scaled on its way to the view, so fitting it to this pixel grid would only distort it.
  TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  TTF_SetFontWrappedAlign(font.get(),
                          style.align == TextAlign::Centre ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_LEFT);

  if (style.box == Size{}) return setLines(*font, text, style, fontSize);
  const int size = style.shrinkToFit ? fittingSize(*font, text, style) : fontSize;
  return placeInBox(*setLines(*font, text, style, size), style);
}

void checkFont(const std::string& fontPath) {
  const std::scoped_lock lock(fontLibrary);
  openFont(fontPath, kSmallestFontSize);
}

std::optional<Size> textSize(const TextStyle& style) {
  if (style.box == Size{}) return std::nullopt;
  // Must round as placeInBox does, or the size told would differ from the surface made.
  return Size{static_cast<float>(rounded(style.box.width)), static_cast<float>(rounded(style.box.height))};
}

}  // namespace engine::sdl
