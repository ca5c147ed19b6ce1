#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "engine/recording/TempFolder.h"

namespace testing_support {

/// A throw-away folder for a test's files.
class TempFolder : public engine::TempFolder {
 public:
  /// Writes a file and returns its path.
  std::string write(std::string_view name, std::string_view bytes) const;
  /// Writes a file that has a picture's size and nothing to decode.
  void writeBlankPicture(std::string_view name, int width, int height) const;
};

/// Collects the engine's log for as long as it lives.
struct LogCapture {
  LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture();

  std::vector<std::string> infos;
  std::vector<std::string> warnings;
};

/// The user and the group of that name, who owns nothing of the tests'.
inline constexpr uid_t kNobody = 65534;

/// What `task` returns, run in a child process: as kNobody, in no other group, if this is root; as this user otherwise.
/// If it cannot run, or throws, the reason.
std::string asNobody(const std::function<std::string()>& task);

}  // namespace testing_support
