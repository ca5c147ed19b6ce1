#include "tools/child/Trial.h"

#include <array>
#include <stdexcept>

#include "common/Helpers.h"
#include "menus/Levels.h"
#include "tools/walkthrough/Walkthrough.h"

namespace dornquill {
namespace {

/// In seconds: longer than any animation that locks the input, with a scene change after it.
constexpr double kLongestLock = 8;
/// Longer than a pressed button or key takes to start the change of scene that it asks for.
constexpr double kLongestLeave = 1;

/// Where the level selection's story picture leads, by the level chosen.
constexpr auto kFirstScenesOfLevels =
    std::to_array({SceneId::phase1Eyeview1, SceneId::Phase2_Face, SceneId::Phase3_Lips1, SceneId::Phase4_Nose1,
                   SceneId::Popup_Conversion});
static_assert(kFirstScenesOfLevels.size() == kLevelCount);

[[noreturn]] void fail(SceneId scene, const std::string& what) {
  throw std::runtime_error(std::string(nameOf(scene)) + ": " + what);
}

/// Where finishing a scene leads: every scene to the next, but the story picture to the first scene of the level whose
/// picture it shows.
SceneId successorOf(SceneId scene) {
  if (scene != SceneId::Sub_Level_Screen) return static_cast<SceneId>(static_cast<int>(scene) + 1);
  for (int level = 1; level <= kLevelCount; ++level) {
    if (see(numbered("srory_bg_%d.png", level))) return kFirstScenesOfLevels.at(level - 1);
  }
  fail(scene, "shows no level's story picture");
}

}  // namespace

Trial::Trial(std::uint64_t seed)
    : seed_(seed), firstScene_(static_cast<SceneId>(seed % kSceneCount)), dice_(seed), settledScene_(firstScene_) {
  startGame();
  child_ = std::make_unique<Child>(*player_, dice_.next(), dice_.roll(1, 3) == 1);
}

void Trial::startGame() {
  player_.reset();  // one game at a time
  player_ = std::make_unique<Player>(GameOptions{.scene = firstScene_, .seed = seed_});
  player_->onFrame = [this] { checkFrame(); };
  settledScene_ = firstScene_;
}

void Trial::run() {
  for (int round = dice_.roll(1, 12); round > 0; --round) {
    for (int move = dice_.roll(0, 4); move > 0; --move) {
      awaitInput();
      makeMove(*player_);
    }
    for (int gesture = dice_.roll(1, 60); gesture > 0; --gesture) child_->act();
  }
  // A button or key that she pressed last may not have started its change of scene yet.
  awaitInput();
  player_->wait(kLongestLeave);
  awaitInput();
  const SceneId scene = player_->scene();
  finish(scene);
  checkEnding();
  if (scene == firstScene_) return;

  // She has left the first scene, which is built anew on every entry: what is left to show is that it can be finished.
  startGame();
  finish(firstScene_);
  checkEnding();
}

void Trial::finish(SceneId scene) {
  const SceneId successor = successorOf(scene);
  if (!playScene(*player_)) fail(scene, "ordinary play does not finish the scene");
  if (!isLevelOver(*player_) && player_->scene() != successor) {
    fail(scene, "ordinary play leaves it for " + std::string(nameOf(player_->scene())));
  }
  finished_.push_back(scene);
}

void Trial::checkFrame() {
  if (player_->scene() == settledScene_ || director().isChangingScene()) return;
  const auto& loops = player_->audioDevice().loops;
  if (!loops.empty()) fail(settledScene_, loops.begin()->second + " outlives the scene");
  settledScene_ = player_->scene();
}

void Trial::awaitInput() {
  player_->lift();
  if (!player_->waitUntil([this] { return player_->takesInput(); }, kLongestLock)) {
    fail(player_->scene(), "input does not come back");
  }
}

void Trial::checkEnding() {
  player_->wait(kLongestLock);
  const auto& loops = player_->audioDevice().loops;
  if (!loops.empty()) fail(player_->scene(), loops.begin()->second + " never ends");
  const std::vector<std::string> missing = player_->subjects("missing");
  if (!missing.empty()) fail(player_->scene(), missing.front() + " is missing");
}

std::string Trial::script() const {
  const std::string command =
      "# dornquill-replay --scene " + std::string(nameOf(firstScene_)) + " --seed " + std::to_string(seed_) + "\n";
  return player_ ? command + player_->script() : command;
}

}  // namespace dornquill
