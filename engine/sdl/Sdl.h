#pragma once

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <SDL.h>

#include "engine/core/Files.h"

/// Names in engine::sdl are for this folder only. The rest of the program sees the classes called Sdl-something.
namespace engine::sdl {

template <auto release>
struct Releaser {
  void operator()(auto* object) const { release(object); }
};

template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using GpuTexture = Owned<SDL_Texture, SDL_DestroyTexture>;

/// What an SDL function made. If that is null, throws SDL's reason as an Error.
template <class Error = FileError, class T>
T* checked(T* made) {
  if (!made) throw Error(SDL_GetError());
  return made;
}

/// A file to read through SDL. Unlike SDL_RWFromFile's, its descriptor is closed in a program that the game starts.
/// Throws FileError.
inline SDL_RWops* openToRead(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "rbe");
  if (!file) throw FileError(std::strerror(errno));
  SDL_RWops* read = SDL_RWFromFP(file, SDL_TRUE);
  if (!read) std::fclose(file);
  return checked(read);
}

/// Waits until all that the renderer was asked to draw is drawn.
inline void awaitPixels(SDL_Renderer& renderer) {
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(&renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

/// Keeps one of SDL's subsystems running. Throws std::runtime_error if it does not start.
class Subsystem {
 public:
  explicit Subsystem(Uint32 flag) : flag_(flag) {
    if (SDL_InitSubSystem(flag) != 0) throw std::runtime_error(SDL_GetError());
  }
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem() { SDL_QuitSubSystem(flag_); }

 private:
  Uint32 flag_;
};

}  // namespace engine::sdl
