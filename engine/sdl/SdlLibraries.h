#pragma once

namespace engine {

/// Keeps the libraries beneath SDL from printing complaints of their own: ALSA's eight lines where there is no sound
/// card, and Wayland's where there is no desktop session. SDL's own errors still tell what went wrong. Call it before
/// SDL starts.
void silenceSdlLibraries();

}  // namespace engine
