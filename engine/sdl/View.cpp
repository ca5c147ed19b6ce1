#include "engine/sdl/View.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/sdl/Picture.h"

namespace engine::sdl {
namespace {

/// How much of a small screen's height the window takes, which leaves room for its title bar.
constexpr float kScreenShare = 0.92f;

Subsystem startVideo(ViewMode mode) {
  if (mode == ViewMode::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen,dummy", SDL_HINT_OVERRIDE);
    // SDL would turn Ctrl-C into an event, which nobody reads without a window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  return Subsystem(SDL_INIT_VIDEO);
}

/// For want of a display SDL takes a driver that shows nothing. That is an error, unless it was asked for.
void requireDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    throw std::runtime_error("cannot open a window: there is no display (see DISPLAY or WAYLAND_DISPLAY)");
  }
}

void requestFormat(const ViewFormat& format) {
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
}

/// A rectangle of the size that the window starts with.
SDL_Rect startingSize(const ViewSettings& settings) {
  SDL_Rect screen{};
  // Where no window manager runs, nothing else would enlarge a full-screen window.
  if (settings.mode == ViewMode::FullScreen && SDL_GetDisplayBounds(0, &screen) == 0) return screen;

  Size room = settings.size;
  if (settings.mode == ViewMode::Window && SDL_GetDisplayUsableBounds(0, &screen) == 0) {
    room.width = std::min(room.width, static_cast<float>(screen.w));
    room.height = std::min(room.height, static_cast<float>(screen.h) * kScreenShare);
  }
  return fitted(settings.size, static_cast<int>(room.width), static_cast<int>(room.height));
}

SDL_Window* createWindow(const ViewSettings& settings, const std::string& title, const ViewFormat& format) {
  requireDisplay();
  requestFormat(format);
  const SDL_Rect box = startingSize(settings);
  // Hidden at first, because creating the renderer may replace the window.
  Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.mode == ViewMode::FullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  return checked<std::runtime_error>(
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, box.w, box.h, flags));
}

SDL_Renderer* createRenderer(SDL_Window& window, ViewMode mode) {
  const Uint32 flags = mode == ViewMode::Offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC;
  return checked<std::runtime_error>(SDL_CreateRenderer(&window, -1, flags));
}

}  // namespace

SDL_Rect fitted(Size shape, int width, int height) {
  const float scale = std::min(static_cast<float>(width) / shape.width, static_cast<float>(height) / shape.height);
  const int fittedWidth = std::max(1, static_cast<int>(std::lround(shape.width * scale)));
  const int fittedHeight = std::max(1, static_cast<int>(std::lround(shape.height * scale)));
  return {(width - fittedWidth) / 2, (height - fittedHeight) / 2, fittedWidth, fittedHeight};
}

// Where no window manager runs, nothing else would size the window. It moves before it grows, and so never reaches past
// the screen.
void toggleFullScreen(SDL_Window& window, Size shape) {
  const bool full = (SDL_GetWindowFlags(&window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
  const SDL_Rect box = startingSize({full ? ViewMode::Window : ViewMode::FullScreen, shape});
  if (full) {
    SDL_SetWindowFullscreen(&window, 0);
    SDL_SetWindowSize(&window, box.w, box.h);
    SDL_SetWindowPosition(&window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  } else {
    SDL_SetWindowPosition(&window, box.x, box.y);
    SDL_SetWindowSize(&window, box.w, box.h);
    SDL_SetWindowFullscreen(&window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
}

View::View(const ViewSettings& settings, const std::string& title, const ViewFormat& format)
    : settings_(settings),
      video_(startVideo(settings.mode)),
      window_(createWindow(settings, title, format)),
      renderer_(createRenderer(*window_, settings.mode)) {
  SDL_ShowWindow(window_.get());
}

SDL_Rect View::viewport() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return fitted(settings_.size, width, height);
}

void View::present(const DrawList& frame) {
  painter_.paint(frame, viewport());
  // No screen paces an offscreen view, so its frames would pile up undrawn.
  if (settings_.mode == ViewMode::Offscreen) awaitPixels(*renderer_);
  SDL_RenderPresent(renderer_.get());
}

float View::pixelsPerPoint(Size window) const {
  return static_cast<float>(viewport().h) / window.height;
}

bool View::uploadAhead(Picture& picture, float pixelsPerPoint) {
  return picture.uploadAhead(pixelsPerPoint, *renderer_);
}

Surface View::capture(const DrawList& frame, Size pixels) {
  const SDL_Rect box{0, 0, static_cast<int>(pixels.width), static_cast<int>(pixels.height)};
  Surface surface(checked(SDL_CreateRGBSurfaceWithFormat(0, box.w, box.h, 24, SDL_PIXELFORMAT_RGB24)));
  const GpuTexture target = painter_.createTarget(box.w, box.h);
  SDL_SetRenderTarget(renderer_.get(), checked(target.get()));
  painter_.paint(frame, box);
  const int result =
      SDL_RenderReadPixels(renderer_.get(), &box, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch);
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  if (result != 0) throw FileError(SDL_GetError());
  return surface;
}

}  // namespace engine::sdl

#ifdef __SANITIZE_ADDRESS__
// The OpenGL driver keeps memory to the end, where LeakSanitizer finds it through the driver's own data, unless SDL
// has unloaded the driver by then. It is then reported as leaked, from a place that no suppression can name. So under
// that sanitizer nothing is unloaded, in every program that has a view.
extern "C" int dlclose(void* /*library*/) {
  return 0;
}

// SDL asks for the desktop's session bus as its video starts, whatever the driver. Where there is a display and no
// session bus, the bus library tries to start one for that display, fails, and keeps a block of that attempt that
// nothing frees. That leak is the library's, not a program's.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
  return "leak:libdbus-1.so\n";
}
#endif
