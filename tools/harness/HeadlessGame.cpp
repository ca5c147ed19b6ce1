/*
 * Runs the game without a window, from an engine whose sounds, host calls and missing files are
 * recorded as events. Each touch, key and wait advances the engine frame by frame through
 * runFrame, which keeps the game's clock and calls onFrame. Alongside, the commands are written
 * down as a script, with the frames between them as waits, so that the same run can be repeated.
 * The current scene is learnt from the screen reports that the game sends to its host.
 */
#include "tools/harness/HeadlessGame.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/SceneTable.h"
#include "common/Announce.h"
#include "common/HostCallbacks.h"

namespace dornquill {
namespace {

constexpr Size kShotSize{768, 1280};
constexpr std::string_view kScreenReport = "sendScreen ";

// At 1/60 s a frame, 90 frames become "wait 1.500000". The six decimals are exact enough for wait
// to round back to the same number of frames.
std::string waitCommand(std::int64_t frames) {
  return frames == 0 ? "" : "wait " + std::to_string(static_cast<double>(frames) * director().frameInterval()) + "\n";
}

}  // namespace

// Takes digits and nothing else: an empty text, "-5" and "12x" are refused as not whole numbers.
// With a limit of 255, "300" is refused as too large, and so is a number that does not fit 64
// bits.
std::uint64_t parseWholeNumber(std::string_view text, std::uint64_t most) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  const std::string quoted = "\"" + std::string(text) + "\"";
  if (text.empty() || end != text.data() + text.size() || error == std::errc::invalid_argument) {
    throw std::invalid_argument(quoted + " is not a whole number");
  }
  if (error == std::errc::result_out_of_range || value > most) {
    throw std::invalid_argument(quoted + " is larger than " + std::to_string(most));
  }
  return value;
}

HeadlessGame::HeadlessGame(GameOptions options)
    : options_(std::move(options)),
      engine_({options_.graphics ? *options_.graphics : blindGraphics_, ears_, store_, host_, options_.dataFolder,
               options_.writableFolder, options_.seed}) {
  // Set before the launch, so that files found missing during it are recorded too.
  engine_.files.onBadFile = [this](std::string_view name) { record("missing", name); };
  application_.launch();
  getMountFilePath(options_.dataFolder);
  engine_.runFrame();

  if (options_.scene && options_.scene != SceneId::SplashScreen) {
    // As the scenes before it would have left it.
    gameState.Runnnig_View = *options_.scene < SceneId::Popup_Conversion ? kEyeView : kStoryView;
    engine_.director.replaceScene(createScene(*options_.scene));
    engine_.runFrame();
  }
}

// Like the other calls of Ears, goes to the recorder first and then to the speaker, if one was
// given, so events are recorded with or without sound.
void HeadlessGame::Ears::playEffect(SoundId id, const std::string& path, Playback playback) {
  recorder_.playEffect(id, path, playback);
  if (speaker_) speaker_->playEffect(id, path, playback);
}

void HeadlessGame::Ears::stopEffect(SoundId id) {
  recorder_.stopEffect(id);
  if (speaker_) speaker_->stopEffect(id);
}

void HeadlessGame::Ears::stopAllEffects() {
  recorder_.stopAllEffects();
  if (speaker_) speaker_->stopAllEffects();
}

void HeadlessGame::Ears::setEffectsPaused(bool paused) {
  recorder_.setEffectsPaused(paused);
  if (speaker_) speaker_->setEffectsPaused(paused);
}

void HeadlessGame::Ears::playMusic(const std::string& path) {
  recorder_.playMusic(path);
  if (speaker_) speaker_->playMusic(path);
}

void HeadlessGame::Ears::setEffectsVolume(float volume) {
  recorder_.setEffectsVolume(volume);
  if (speaker_) speaker_->setEffectsVolume(volume);
}

void HeadlessGame::Ears::setMusicVolume(float volume) {
  recorder_.setMusicVolume(volume);
  if (speaker_) speaker_->setMusicVolume(volume);
}

void HeadlessGame::wait(double seconds) {
  // Rounds to whole frames: at 1/60 s a frame, 0.1 s runs 6 frames, and less than half a frame
  // runs none.
  for (auto left = std::llround(seconds / engine_.director.frameInterval()); left > 0; --left) {
    // Counted before the frame runs, so a script asked for from within onFrame includes it.
    ++unnotedFrames_;
    runFrame();
  }
}

void HeadlessGame::touch(std::string_view command, InputEvent::Kind kind, Vec2 point) {
  std::ostringstream line;
  line.precision(9);  // enough to read a float back exactly
  line << command << ' ' << point.x << ' ' << point.y;
  // Written down before the frame runs, so the script holds this touch even if the frame throws.
  // The touch's own frame is not added to the waits, because repeating the command runs it again.
  note(line.str());
  finger_ = kind == InputEvent::Kind::Up ? std::nullopt : std::optional(point);
  engine_.director.post({.kind = kind, .point = point});
  runFrame();
}

void HeadlessGame::key(int code) {
  note("key " + std::to_string(code));
  engine_.director.post({.kind = InputEvent::Kind::Key, .keyCode = code});
  runFrame();
}

void HeadlessGame::background() {
  note("background");
  application_.enterBackground();
}

void HeadlessGame::foreground() {
  note("foreground");
  application_.enterForeground();
}

void HeadlessGame::shot(const std::string& path) {
  graphics().savePicture(engine_.director.draw(), kShotSize, path);
}

// Game time, which follows from the number of frames and not from how long they took.
double HeadlessGame::time() const {
  return static_cast<double>(frames_) * engine_.director.frameInterval();
}

bool HeadlessGame::takesInput() {
  return engine_.director.dispatcher().isEnabled() && !engine_.director.isChangingScene();
}

std::string HeadlessGame::script() const {
  // Adds the pending wait without using it up, so the script can be asked for at any moment and
  // play can go on.
  return script_ + waitCommand(unnotedFrames_);
}

// The count of frames stays, so time() runs on.
void HeadlessGame::forgetHistory() {
  events_.clear();
  script_.clear();
}

void HeadlessGame::runFrame() {
  // Counted first, so events recorded during the frame carry the time at its end.
  ++frames_;
  const auto start = std::chrono::steady_clock::now();
  engine_.runFrame();
  lastFrameCost_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Runs after the cost is taken, so the callback's own work is not part of lastFrameCost_.
  if (onFrame) onFrame();
}

void HeadlessGame::note(std::string_view command) {
  // Puts the frames since the last command before this one as a wait, and starts the count again
  // from 0.
  script_.append(waitCommand(std::exchange(unnotedFrames_, 0))).append(command).append("\n");
}

void HeadlessGame::record(std::string_view kind, std::string_view subject) {
  // A host call whose subject starts with "sendScreen " is stored as kind "screen", with just the
  // screen's name as its subject. What follows kScreenPrefix in that name selects the scene; an
  // unknown one leaves scene_ as it was.
  if (kind == "java" && subject.starts_with(kScreenReport)) {
    kind = "screen";
    subject.remove_prefix(kScreenReport.size());
    scene_ = sceneNamed(subject.substr(kScreenPrefix.size())).value_or(scene_);
  }
  events_.push_back({time(), std::string(kind), std::string(subject)});
  if (options_.onEvent) options_.onEvent(events_.back());
}

}  // namespace dornquill
