#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A file could not be read or written; what() gives the cause, and names the file if it was being written.
struct FileError : std::runtime_error {
  using std::runtime_error::runtime_error;
  /// That the file at `path` could not be written, and why.
  FileError(const std::string& path, std::string_view cause);

  /// The cause alone, for a message that names the file itself.
  const char* cause() const noexcept { return what() + causeStart_; }

 private:
  std::size_t causeStart_ = 0;
};

/// A file held more than it may; it was read as far as that.
struct FileTooLarge : FileError {
  using FileError::FileError;
};

/// The whole of a regular file, if it holds no more than `limit` bytes. Throws FileError, or FileTooLarge.
std::string readFile(const std::string& path, std::size_t limit = std::numeric_limits<std::size_t>::max());
/// Replaces a file in one step: even after a kill it holds the old bytes or the new. A file that is replaced keeps its
/// permissions, and its group where the writer may give it that; a new one has the writer's group and the umask's
/// permissions. Throws FileError.
void writeFile(const std::string& path, std::string_view bytes);

/// Finds content by name, and keeps a broken file from stopping the game.
class Files {
 public:
  Files(std::string resourceRoot, std::string writableFolder);

  /// The folders to search, in order. The resource root is searched after them.
  void setSearchPaths(std::vector<std::string> folders) { searchPaths_ = std::move(folders); }
  /// Where the app may keep a file of this name.
  std::string writablePath(std::string_view name) const;

  /// Hands the named file's path to `reader`. False, after report(), if there is none or `reader` throws FileError.
  bool load(std::string_view name, const std::function<void(const std::string& path)>& reader);
  /// Whether there is a file of this name, without a warning if there is not.
  bool has(std::string_view name) const;
  /// Warns that a file is missing or damaged, once for each name.
  void report(std::string_view name, std::string_view cause);

  /// Told each name that is warned about.
  std::function<void(std::string_view name)> onBadFile;

 private:
  std::string find(std::string_view name) const;

  std::string resourceRoot_;
  std::string writableFolder_;
  std::vector<std::string> searchPaths_;
  std::set<std::string> reported_;
};

}  // namespace engine
