#pragma once

#include <string_view>

#include "engine/audio/AudioDevice.h"

namespace engine {

class Files;

/// Sound effects and music by file name. A file that cannot be played is silence.
class Audio {
 public:
  Audio(AudioDevice& device, Files& files) : device_(device), files_(files) {}

  SoundId playEffect(std::string_view name, Playback playback = Playback::Once);
  void stopEffect(SoundId id) { device_.stopEffect(id); }
  void stopAllEffects() { device_.stopAllEffects(); }
  void pauseAllEffects() { device_.setEffectsPaused(true); }
  void resumeAllEffects() { device_.setEffectsPaused(false); }
  /// Replaces the music with this tune, looped from its beginning.
  void playMusic(std::string_view name);
  void setEffectsVolume(float volume) { device_.setEffectsVolume(volume); }
  void setMusicVolume(float volume) { device_.setMusicVolume(volume); }

 private:
  AudioDevice& device_;
  Files& files_;
  std::uint32_t effectsPlayed_ = 0;
};

}  // namespace engine
