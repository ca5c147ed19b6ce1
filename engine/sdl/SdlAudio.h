#pragma once

#include <cstddef>
#include <memory>

#include "engine/audio/AudioDevice.h"

namespace engine {

/// The machine's audio device or, after a warning, silence. There can be one at a time.
/// An effect never makes way for another: only a pile of copies of one and the same effect loses its oldest.
/// Decoded effects are kept for their next use, up to `cacheBytes` unless more than that are playing.
std::unique_ptr<AudioDevice> openSdlAudio(std::size_t cacheBytes = std::size_t{16} << 20);

}  // namespace engine
