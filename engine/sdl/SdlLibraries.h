#pragma once

namespace engine {

/// Keeps the libraries beneath SDL from printing complaints of their own: ALSA's eight lines where there is no sound
/// card, or Wayland's where there is no desktop session. SDL's errors still say what went wrong. Call before SDL starts.
void silenceSdlLibraries();

}  // namespace engine
