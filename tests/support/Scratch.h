#pragma once

#include <string>
#include <string_view>
#include <vector>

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

}  // namespace testing_support
