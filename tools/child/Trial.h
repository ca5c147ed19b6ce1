#pragma once

#include <cstdint>
#include <string>

#include "tools/child/Child.h"

namespace dornquill {

/// One run of the game in a child's hands, wholly decided by a seed: she has her way with a scene, between moves of
/// ordinary play, and then ordinary play must still finish the scene that she is in.
class Trial {
 public:
  explicit Trial(std::uint64_t seed);

  /// Throws std::runtime_error, saying what went wrong.
  void run();
  std::int64_t eventCount() const { return child_.eventCount(); }
  /// A script, with its command line in a comment, that repeats the run so far in dornquill-replay.
  std::string script() const;

 private:
  void checkFrame();
  void awaitInput();
  void checkEnding();

  std::uint64_t seed_;
  SceneId firstScene_;
  Dice dice_;
  Player player_;
  Child child_;
  SceneId settledScene_;
};

}  // namespace dornquill
