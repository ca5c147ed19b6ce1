#include "engine/sdl/SdlLibraries.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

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

namespace {

/// The function of this name in the libraries after this program, such as the C library's.
template <class Function>
Function nextFunction(const char* name) {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): dlsym gives functions as data pointers
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

using New = mpg123_handle* (*)(const char*, int*);

New libraryNew() {
  static const auto function = nextFunction<New>("mpg123_new");
  return function;
}

/// Whether a write to this stream, from code at this address, is a line of the decoder's that is not wanted.
bool dropsDecoderLine(const FILE* stream, const void* caller) {
  if (stream != stderr || !engine::quietDecoders) return false;
  static const void* const decoder = [] {
    Dl_info library{};
    const New function = libraryNew();
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): dladdr takes any address
    return function && dladdr(reinterpret_cast<const void*>(function), &library) != 0 ? library.dli_fbase : nullptr;
  }();
  Dl_info library{};
  return decoder && dladdr(caller, &library) != 0 && library.dli_fbase == decoder;
}

}  // namespace

// The MP3 decoder prints its complaints unless each of its handles is told not to, and SDL_mixer makes the handles
// without a word about it. This program's own mpg123_new comes before the library's, and tells each new one.
extern "C" mpg123_handle* mpg123_new(const char* decoder, int* error) {
  const New function = libraryNew();
  if (!function) {
    if (error) *error = MPG123_ERR;
    return nullptr;
  }
  mpg123_handle* handle = function(decoder, error);
  if (handle && engine::quietDecoders) mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
  return handle;
}

// A few of the decoder's lines go to standard error whatever its handle is told, such as one about a damaged frame, and
// they come this way. For everyone else this is the C library's fwrite.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): the C library's are reserved names
extern "C" std::size_t fwrite(const void* __restrict data, std::size_t size, std::size_t count,
                              FILE* __restrict stream) {
  static const auto next = nextFunction<std::size_t (*)(const void*, std::size_t, std::size_t, FILE*)>("fwrite");
  if (dropsDecoderLine(stream, __builtin_return_address(0))) return count;
  return next ? next(data, size, count, stream) : 0;
}
