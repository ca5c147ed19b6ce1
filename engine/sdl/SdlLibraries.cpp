#include "engine/sdl/SdlLibraries.h"

#include <cstdarg>

#include <alsa/asoundlib.h>
#include <wayland-client-core.h>

namespace engine {
namespace {

void dropAlsaLine(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
                  ...) {}

void dropWaylandLine(const char* /*format*/, va_list /*arguments*/) {}

}  // namespace

void silenceSdlLibraries() {
  snd_lib_error_set_handler(dropAlsaLine);
  wl_log_set_handler_client(dropWaylandLine);
}

}  // namespace engine
