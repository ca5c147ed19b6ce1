#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tools/child/Child.h"

namespace dornquill {

/// One run of the game in a child's hands, wholly decided by a seed: she has her way with a scene, between moves of
/// ordinary play, and then ordinary play must still finish the scene that she is in, and the scene that she started
/// in. Should she have left that one, it is started afresh and must be finished from there.
class Trial {
 public:
  explicit Trial(std::uint64_t seed);

  /// Throws std::runtime_error, saying what went wrong.
  void run();
  std::int64_t eventCount() const { return child_->eventCount(); }
  /// A script, with its command line in a comment, that repeats the run so far in dornquill-replay: the child's run,
  /// or the fresh start of the first scene once that is under way.
  std::string script() const;
  SceneId firstScene() const { return firstScene_; }
  /// The scenes that ordinary play finished, in order.
  const std::vector<SceneId>& finished() const { return finished_; }

 private:
  void startGame();
  void checkFrame();
  void awaitInput();
  void finish(SceneId scene);
  void checkEnding();

  std::uint64_t seed_;
  SceneId firstScene_;
  Dice dice_;
  std::unique_ptr<Player> player_;
  std::unique_ptr<Child> child_;
  SceneId settledScene_;
  std::vector<SceneId> finished_;
};

}  // namespace dornquill
