#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// Where temporary files go: TMPDIR if it is an absolute path to a folder, as it should be, and /tmp otherwise.
std::filesystem::path temporaryFolder();

/// A new, empty folder in the temporary folder, which is removed with this object.
class TempFolder {
 public:
  /// What removes the folder besides this object's end.
  enum class Removal {
    WithThisAlone,
    /// Also SIGINT, SIGTERM, SIGHUP or SIGQUIT, which then still ends the program. Of what is in the folder, its
    /// files and empty folders go with it. Only one folder at a time can ask for it.
    AlsoOnSignals,
  };

  /// Throws std::runtime_error if the folder cannot be made.
  explicit TempFolder(Removal removal = Removal::WithThisAlone);
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& path() const { return path_; }

 private:
  std::string path_;
  Removal removal_;
};

}  // namespace engine
