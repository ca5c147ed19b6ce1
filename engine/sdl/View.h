#pragma once

#include <string>

#include "engine/sdl/Painter.h"
#include "engine/sdl/SdlGraphics.h"

namespace engine::sdl {

/// The largest rectangle of a shape that fits into the middle of `width` x `height`.
SDL_Rect fitted(Size shape, int width, int height);

/// Switches a window between the full screen and a window of a shape, as large as fits.
void toggleFullScreen(SDL_Window& window, Size shape);

class Picture;

/// A window with its renderer: OpenGL where there is that, software where there is not.
class View {
 public:
  /// Throws std::runtime_error if there is no display, or no way to draw on it.
  View(const ViewSettings& settings, const std::string& title, const ViewFormat& format);

  void present(const DrawList& frame);
  /// How many of the renderer's pixels a point of a frame of that size takes up now.
  float pixelsPerPoint(Size window) const;
  /// Moves the picture's pixels to the renderer, at the level that a frame drawn at that scale would use.
  /// False if they are not made yet.
  bool uploadAhead(Picture& picture, float pixelsPerPoint);
  /// The frame as an RGB surface. Throws FileError.
  Surface capture(const DrawList& frame, Size pixels);

 private:
  /// Where the frame goes in the renderer's output: the largest rectangle of the view's shape that fits.
  SDL_Rect viewport() const;

  ViewSettings settings_;
  Subsystem video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  Painter painter_{*renderer_};
};

}  // namespace engine::sdl
