#include "engine/sdl/SdlLibraries.h"

#include <atomic>
#include <cstdarg>

#include <alsa/asoundlib.h>
#include <dlfcn.h>
#include <mpg123.h>
#include <wayland-client-core.h>

namespace engine {
namespace {

std::atomic<bool> quietDecoders = false;

void dropAlsaLine(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
                  ...) {}

void dropWaylandLine(const char* /*format*/, va_list /*arguments*/) {}

}  // namespace

void silenceSdlLibraries() {
  quietDecoders = true;
  snd_lib_error_set_handler(dropAlsaLine);
  wl_log_set_handler_client(dropWaylandLine);
}

}  // namespace engine

// The MP3 decoder prints its complaints unless each of its handles is told not to, and SDL_mixer makes the handles
// without a word about it. This program's own mpg123_new comes before the library's, and tells each new one.
extern "C" mpg123_handle* mpg123_new(const char* decoder, int* error) {
  using New = mpg123_handle* (*)(const char*, int*);
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): dlsym gives functions as data pointers
  static const auto libraryNew = reinterpret_cast<New>(dlsym(RTLD_NEXT, "mpg123_new"));
  if (!libraryNew) {
    if (error) *error = MPG123_ERR;
    return nullptr;
  }
  mpg123_handle* handle = libraryNew(decoder, error);
  if (handle && engine::quietDecoders) mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
  return handle;
}
