#include "tools/child/Trial.h"

#include <stdexcept>

#include "tools/walkthrough/Walkthrough.h"

namespace dornquill {
namespace {

/// In seconds: longer than any animation that locks the input, with a scene change after it.
constexpr double kLongestLock = 8;

[[noreturn]] void fail(SceneId scene, const std::string& what) {
  throw std::runtime_error(std::string(nameOf(scene)) + ": " + what);
}

}  // namespace

Trial::Trial(std::uint64_t seed)
    : seed_(seed),
      firstScene_(static_cast<SceneId>(seed % kSceneCount)),
      dice_(seed),
      player_({.scene = firstScene_, .seed = seed}),
      child_(player_, dice_.next(), dice_.roll(1, 3) == 1),
      settledScene_(firstScene_) {
  player_.onFrame = [this] { checkFrame(); };
}

void Trial::run() {
  for (int round = dice_.roll(1, 12); round > 0; --round) {
    for (int move = dice_.roll(0, 4); move > 0; --move) {
      awaitInput();
      makeMove(player_);
    }
    for (int gesture = dice_.roll(1, 60); gesture > 0; --gesture) child_.act();
  }
  awaitInput();
  const SceneId scene = player_.scene();
  if (!playScene(player_)) fail(scene, "ordinary play does not finish the scene");
  checkEnding();
}

void Trial::checkFrame() {
  if (player_.scene() == settledScene_ || director().isChangingScene()) return;
  const auto& loops = player_.audioDevice().loops;
  if (!loops.empty()) fail(settledScene_, loops.begin()->second + " outlives the scene");
  settledScene_ = player_.scene();
}

void Trial::awaitInput() {
  player_.lift();
  if (!player_.waitUntil([this] { return player_.takesInput(); }, kLongestLock)) {
    fail(player_.scene(), "input does not come back");
  }
}

void Trial::checkEnding() {
  player_.wait(kLongestLock);
  const auto& loops = player_.audioDevice().loops;
  if (!loops.empty()) fail(player_.scene(), loops.begin()->second + " never ends");
  const std::vector<std::string> missing = player_.subjects("missing");
  if (!missing.empty()) fail(player_.scene(), missing.front() + " is missing");
}

std::string Trial::script() const {
  return "# dornquill-replay --scene " + std::string(nameOf(firstScene_)) + " --seed " + std::to_string(seed_) + "\n" +
         player_.script();
}

}  // namespace dornquill
