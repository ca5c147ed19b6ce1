#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// Names one playing of an effect. Ids are never reused, so stopping a stale one does nothing.
enum class SoundId : std::uint32_t { None = 0 };

enum class Playback { Once, Loop };

/// What makes the noise. Functions that take a path throw FileError if they cannot decode the file.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  virtual void playEffect(SoundId id, const std::string& path, Playback playback) = 0;
  virtual void stopEffect(SoundId id) = 0;
  virtual void stopAllEffects() = 0;
  virtual void setEffectsPaused(bool paused) = 0;
  /// Replaces the music with this tune, looped from its beginning.
  virtual void playMusic(const std::string& path) = 0;
  /// Volumes run from 0 to 1 and apply to what is playing, too.
  virtual void setEffectsVolume(float volume) = 0;
  virtual void setMusicVolume(float volume) = 0;
};

}  // namespace engine
