/*
 * Finds sounds by name through Files::load(), which reports a failure instead of throwing, and has
 * the device play them.
 */
#include "engine/audio/Audio.h"

#include "engine/core/Files.h"

namespace engine {

SoundId Audio::playEffect(std::string_view name, Playback playback) {
  // Counted up before use, so the first id is 1 and not SoundId::None.
  const SoundId id{++effectsPlayed_};
  files_.load(name, [&](const std::string& path) { device_.playEffect(id, path, playback); });
  return id;
}

void Audio::playMusic(std::string_view name) {
  files_.load(name, [&](const std::string& path) { device_.playMusic(path); });
}

}  // namespace engine
