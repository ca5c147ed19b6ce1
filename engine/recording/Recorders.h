#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Host.h"
#include "engine/graphics/Graphics.h"

/// Stand-ins for the outside world that only take notes, for tests and tools.
namespace engine {

/// Is told each thing that happens: its kind, and what it is about.
using Recorder = std::function<void(std::string_view kind, std::string_view subject)>;

/// Knows the size of every picture and draws none.
class BlindGraphics final : public Graphics {
 public:
  bool hasView() const override { return hasView_; }
  void openView(const std::string& /*title*/, const ViewFormat& /*format*/) override { hasView_ = true; }
  TexturePtr loadPicture(const std::string& path) override;
  TexturePtr renderText(const std::string& text, const TextStyle& style, const std::string& fontPath) override;
  void present(const DrawList& /*frame*/) override {}
  /// Always fails.
  void savePicture(const DrawList& frame, Size pixels, const std::string& path) override;

 private:
  bool hasView_ = false;
};

/// Records "sound" and "music" with the file's name, and "stop" with the name of an effect that is stopped by its id.
class RecordingAudio final : public AudioDevice {
 public:
  explicit RecordingAudio(Recorder recorder) : record_(std::move(recorder)) {}

  void playEffect(SoundId id, const std::string& path, Playback playback) override;
  void stopEffect(SoundId id) override;
  void stopAllEffects() override;
  void setEffectsPaused(bool paused) override { effectsPaused = paused; }
  void playMusic(const std::string& path) override;
  void setEffectsVolume(float volume) override { effectsVolume = volume; }
  void setMusicVolume(float volume) override { musicVolume = volume; }

  std::map<SoundId, std::string> loops;  ///< the looping effects that have not been stopped
  bool effectsPaused = false;
  float effectsVolume = 1;
  float musicVolume = 1;

 private:
  Recorder record_;
  std::map<SoundId, std::string> unstopped_;
};

/// Records "java" with a method's name and, after a blank, its text; and "message" with a message box's text.
class RecordingHost final : public Host {
 public:
  explicit RecordingHost(Recorder recorder) : record_(std::move(recorder)) {}

  bool callStatic(const JavaMethod& method, std::optional<std::string_view> text) override;
  void showMessageBox(std::string_view /*title*/, std::string_view text) override { record_("message", text); }

 private:
  Recorder record_;
};

}  // namespace engine
