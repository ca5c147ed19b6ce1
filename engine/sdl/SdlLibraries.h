#pragma once

namespace engine {

/// Keeps the libraries beneath SDL from printing complaints of their own: ALSA's eight lines where there is no sound
/// card, Wayland's where there is no desktop session, and the MP3 decoder's about a damaged file. SDL's own errors
/// still tell what went wrong. Call it before SDL starts.
void silenceSdlLibraries();

}  // namespace engine
