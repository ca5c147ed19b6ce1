/*
 * Plays effects and music through SDL_mixer, or swallows them if no device can be opened. An
 * effect's decoded chunk comes from the cache, a channel is picked for it, and the channel's entry
 * then keeps a share of the chunk. That share is what stops the cache from dropping a chunk in
 * use. Entries of ended effects are cleared when the next effect is played.
 */
#include "engine/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <list>
#include <vector>

#include <SDL_mixer.h>

#include "engine/core/Log.h"
#include "engine/sdl/Sdl.h"

namespace engine {
namespace {

/// The content's own rate. Resampling would put a seam into looped music.
constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
// At 44100 samples a second, one buffer lasts about 23 milliseconds.
constexpr int kBufferSamples = 1024;
constexpr int kMostCopies = 3;
constexpr int kForever = -1;
constexpr int kAllChannels = -1;

using Chunk = std::shared_ptr<Mix_Chunk>;

// Out-of-range volumes are clamped before scaling, so 0.5 gives 64 and 1.5 gives 128.
int toMixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

/// Decoded effects. When they are too many, those that have gone unused for longest are dropped.
class ChunkCache {
 public:
  explicit ChunkCache(std::size_t mostBytes) : mostBytes_(mostBytes) {}

  Chunk get(const std::string& path) {
    if (const auto found = std::ranges::find(entries_, path, &Entry::path); found != entries_.end()) {
      entries_.splice(entries_.begin(), entries_, found);
    } else {
      // If the file cannot be read or decoded, this throws before the list changes. The 1 has the
      // mixer close the stream.
      entries_.push_front({path, Chunk(sdl::checked(Mix_LoadWAV_RW(sdl::openToRead(path), 1)), Mix_FreeChunk)});
      bytes_ += entries_.front().chunk->alen;
    }
    // Taken before dropSurplus(), which spares what is shared: even an effect larger than the
    // whole cache survives its own loading.
    Chunk chunk = entries_.front().chunk;
    dropSurplus();
    return chunk;
  }

 private:
  struct Entry {
    std::string path;
    Chunk chunk;
  };

  void dropSurplus() {
    // Goes from the longest unused towards the latest: with room for 10 and sizes 6, 3 and 4, the
    // last leaves and 9 remain.
    for (auto entry = entries_.end(); bytes_ > mostBytes_ && entry != entries_.begin();) {
      const bool playing = (--entry)->chunk.use_count() > 1;
      if (playing) continue;
      bytes_ -= entry->chunk->alen;
      entry = entries_.erase(entry);
    }
  }

  std::size_t mostBytes_;
  std::size_t bytes_ = 0;
  std::list<Entry> entries_;  ///< the latest used first
};

/// Keeps the mixer open. Throws std::runtime_error if there is no device.
class OpenDevice {
 public:
  OpenDevice() {
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferSamples, nullptr, 0) != 0) {
      throw std::runtime_error(SDL_GetError());
    }
  }
  OpenDevice(const OpenDevice&) = delete;
  OpenDevice& operator=(const OpenDevice&) = delete;
  ~OpenDevice() {
    Mix_CloseAudio();
    Mix_Quit();
  }

 private:
  // Started before the constructor's body and stopped after the destructor's, so the mixer opens
  // and closes with audio running.
  sdl::Subsystem audio_{SDL_INIT_AUDIO};
};

class Mixer final : public AudioDevice {
 public:
  explicit Mixer(std::size_t cacheBytes) : cache_(cacheBytes) {}

  void playEffect(SoundId id, const std::string& path, Playback playback) override {
    Chunk chunk = cache_.get(path);
    const int number = channelFor(chunk);
    Mix_Volume(number, effectsVolume_);
    Mix_PlayChannel(number, chunk.get(), playback == Playback::Loop ? kForever : 0);
    channels_[number] = {id, std::move(chunk)};
  }

  void stopEffect(SoundId id) override {
    // An effect that has ended may have lost its channel to another, and then nothing is found.
    const auto channel = std::ranges::find(channels_, id, &Channel::id);
    if (channel != channels_.end()) Mix_HaltChannel(static_cast<int>(channel - channels_.begin()));
  }

  void stopAllEffects() override { Mix_HaltChannel(kAllChannels); }
  void setEffectsPaused(bool paused) override { (paused ? Mix_Pause : Mix_Resume)(kAllChannels); }

  void playMusic(const std::string& path) override {
    // As Mix_LoadMUS does, which opens the file without close-on-exec: an MP3 by its name, the rest by their bytes.
    const bool mp3 = SDL_strcasecmp(std::filesystem::path(path).extension().c_str(), ".mp3") == 0;
    const Mix_MusicType type = mp3 ? MUS_MP3 : MUS_NONE;
    // The new music is loaded before the old is let go, so a file that fails to load leaves the
    // old playing.
    music_.reset(sdl::checked(Mix_LoadMUSType_RW(sdl::openToRead(path), type, 1)));
    if (Mix_PlayMusic(music_.get(), kForever) != 0) throw FileError(SDL_GetError());
  }

  void setEffectsVolume(float volume) override {
    // Remembered for playEffect(), which sets it on channels that are added later.
    effectsVolume_ = toMixerVolume(volume);
    Mix_Volume(kAllChannels, effectsVolume_);
  }

  void setMusicVolume(float volume) override { Mix_VolumeMusic(toMixerVolume(volume)); }

 private:
  struct Channel {
    SoundId id = SoundId::None;
    Chunk chunk;  ///< null: the channel is free
  };

  /// That of the oldest copy of the effect if there are too many, else a free one, else a new one.
  int channelFor(const Chunk& chunk) {
    std::vector<int> copies;
    for (int number = 0; number < std::ssize(channels_); ++number) {
      // Channels whose sound has ended are freed here, which gives up their share of the chunk. A
      // paused one still counts as playing.
      if (Mix_Playing(number) == 0) channels_[number] = {};
      if (channels_[number].chunk == chunk) copies.push_back(number);
    }
    if (copies.size() >= kMostCopies)
      return std::ranges::min(copies, {}, [this](int copy) { return channels_[copy].id; });

    const auto free = static_cast<int>(std::ranges::find(channels_, nullptr, &Channel::chunk) - channels_.begin());
    if (free == std::ssize(channels_)) {
      // Added at the end, so an index in channels_ stays the mixer's channel number.
      channels_.emplace_back();
      Mix_AllocateChannels(free + 1);
    }
    return free;
  }

  // Declared first, so that it is destroyed last: music and chunks are freed while the mixer is
  // still open.
  OpenDevice device_;
  ChunkCache cache_;
  std::vector<Channel> channels_;
  sdl::Owned<Mix_Music, Mix_FreeMusic> music_;
  int effectsVolume_ = MIX_MAX_VOLUME;
};

class Silence final : public AudioDevice {
 public:
  // Opens no file, so a missing one passes unnoticed here, where Mixer throws.
  void playEffect(SoundId /*id*/, const std::string& /*path*/, Playback /*playback*/) override {}
  void stopEffect(SoundId /*id*/) override {}
  void stopAllEffects() override {}
  void setEffectsPaused(bool /*paused*/) override {}
  void playMusic(const std::string& /*path*/) override {}
  void setEffectsVolume(float /*volume*/) override {}
  void setMusicVolume(float /*volume*/) override {}
};

}  // namespace

std::unique_ptr<AudioDevice> openSdlAudio(std::size_t cacheBytes) {
  try {
    return std::make_unique<Mixer>(cacheBytes);
  } catch (const std::runtime_error& error) {
    logWarning("playing without sound, as no audio device can be opened: %s", error.what());
    return std::make_unique<Silence>();
  }
}

}  // namespace engine
