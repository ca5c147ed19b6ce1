#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

/// A new, empty folder that is removed with this object.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& path() const { return path_; }
  /// Writes a file and returns its path.
  std::string write(std::string_view name, std::string_view bytes) const;
  /// Writes a file that has a picture's size and nothing to decode.
  void writeBlankPicture(std::string_view name, int width, int height) const;

 private:
  std::string path_;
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
