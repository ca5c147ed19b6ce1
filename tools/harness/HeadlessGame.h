#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameApplication.h"
#include "common/Layout.h"
#include "common/SceneId.h"
#include "engine/Engine.h"
#include "engine/core/Store.h"
#include "engine/recording/Recorders.h"

namespace dornquill {

/// Something that the game did: "screen", "music", "sound" or "missing", or one of the recorders' other kinds.
struct GameEvent {
  double time = 0;
  std::string kind;
  std::string subject;

  friend bool operator==(const GameEvent&, const GameEvent&) = default;
};

struct GameOptions {
  std::optional<SceneId> scene{};  ///< where to start; without one, at the splash
  std::uint64_t seed = 1;
  Graphics* graphics = nullptr;    ///< needed only to get pixels; must outlive the game
  AudioDevice* speaker = nullptr;  ///< hears the sounds too, if given; must outlive the game
  std::string dataFolder = DORNQUILL_DATA_DIR;
  std::string writableFolder{};
  std::function<void(const GameEvent&)> onEvent{};
};

/// A seed or a count as a tool's argument gives it: decimal digits alone, up to `most`. Throws std::invalid_argument.
std::uint64_t parseWholeNumber(std::string_view text, std::uint64_t most = UINT64_MAX);

/// The real game with the real content, on a fixed clock and with a throw-away store, needing no display and no audio
/// device. Points are in the window's frame.
class HeadlessGame {
 public:
  explicit HeadlessGame(GameOptions options);

  /// Each of these is one command of dornquill-replay. A touch or a key takes one frame.
  void wait(double seconds);
  void down(Vec2 point) { touch("down", InputEvent::Kind::Down, point); }
  void move(Vec2 point) { touch("move", InputEvent::Kind::Move, point); }
  void up(Vec2 point) { touch("up", InputEvent::Kind::Up, point); }
  void key(int code);
  void background();
  void foreground();
  /// Saves the frame as a player would see it, 768 x 1280. Throws FileError.
  void shot(const std::string& path);

  void waitFrame() { wait(engine_.director.frameInterval()); }
  double time() const;
  /// The scene that was built last; a transition to it may still be under way.
  SceneId scene() const { return scene_; }
  /// False during a transition and under the input lock.
  bool takesInput();
  /// Where the finger is, if it is down.
  std::optional<Vec2> finger() const { return finger_; }
  const std::vector<GameEvent>& events() const { return events_; }
  const RecordingAudio& audioDevice() const { return audio_; }
  /// The commands that make dornquill-replay repeat this run, given the same scene and seed.
  std::string script() const;
  /// Drops the events and the script so far, which otherwise grow without end.
  void forgetHistory();
  /// The real seconds that the engine took over the last frame.
  double lastFrameCost() const { return lastFrameCost_; }

  /// Called after each frame.
  std::function<void()> onFrame;

 private:
  void touch(std::string_view command, InputEvent::Kind kind, Vec2 point);
  void runFrame();
  void note(std::string_view command);
  void record(std::string_view kind, std::string_view subject);

  GameOptions options_;
  std::int64_t frames_ = 0;
  double lastFrameCost_ = 0;
  SceneId scene_ = SceneId::SplashScreen;
  std::optional<Vec2> finger_;
  std::vector<GameEvent> events_;
  std::string script_;
  std::int64_t unnotedFrames_ = 0;

  Recorder recorder_ = [this](std::string_view kind, std::string_view subject) { record(kind, subject); };
  BlindGraphics blindGraphics_;
  RecordingAudio audio_{recorder_};
  /// The recorder and the speaker, if there is one.
  class Ears final : public AudioDevice {
   public:
    Ears(AudioDevice& recorder, AudioDevice* speaker) : recorder_(recorder), speaker_(speaker) {}
    void playEffect(SoundId id, const std::string& path, Playback playback) override;
    void stopEffect(SoundId id) override;
    void stopAllEffects() override;
    void setEffectsPaused(bool paused) override;
    void playMusic(const std::string& path) override;
    void setEffectsVolume(float volume) override;
    void setMusicVolume(float volume) override;

   private:
    AudioDevice& recorder_;
    AudioDevice* speaker_;
  } ears_{audio_, options_.speaker};
  RecordingHost host_{recorder_};
  Store store_;
  Engine engine_;
  GameApplication application_;
};

}  // namespace dornquill
