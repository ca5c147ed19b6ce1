#include "engine/core/Files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void throwCause() {
  throw FileError(std::strerror(errno));
}

/// Closes a descriptor with the object.
class Descriptor {
 public:
  explicit Descriptor(int value) : value_(value) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (value_ >= 0) ::close(value_);
  }

  int get() const { return value_; }
  /// Closes it now, as some file systems report a failed write only then. Throws FileError.
  void close() {
    // Linux has closed it even when it says EINTR.
    if (::close(std::exchange(value_, -1)) != 0 && errno != EINTR) throwCause();
  }

 private:
  int value_;
};

/// A name for a draft of the file `name` in its folder, which no other draft is likely to have. It is hidden, and short
/// enough for any file system that has room for the name itself.
std::string draftName(std::string_view name) {
  constexpr std::size_t kLongestStart = 32;
  std::size_t start = std::min(name.size(), kLongestStart);
  // Not within a character of UTF-8.
  while (start > 0 && start < name.size() && (static_cast<unsigned char>(name[start]) & 0xC0) == 0x80) --start;
  unsigned long long random = 0;
  if (getrandom(&random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) throwCause();
  std::array<char, 17> tail{};
  std::snprintf(tail.data(), tail.size(), "%016llx", random);
  return "." + std::string(name.substr(0, start)) + "." + tail.data() + ".tmp";
}

/// What a file that is replaced passes on to the one in its place.
struct Kept {
  mode_t permissions;  ///< with the set-group-ID bit, which holds only for the group
  gid_t group;
};

/// A new file in the folder of the file that it is to replace. Unless it has taken that one's place, it is removed
/// with this object.
class Draft {
 public:
  /// To have the group and permissions `kept`, or the writer's and the umask's if there are none to keep. Throws
  /// FileError.
  Draft(int folder, std::string_view target, std::optional<Kept> kept) : folder_(folder), kept_(kept) {
    constexpr int kAttempts = 100;
    for (int attempt = 1;; ++attempt) {
      name_ = draftName(target);
      // Made new here, so that it is never a link, a pipe or a file that someone else put at the name.
      file_ = openat(folder_, name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                     kept ? kept->permissions & 0777 : 0666);
      if (file_ >= 0) return;
      if (errno != EEXIST || attempt == kAttempts) throwCause();
    }
  }
  Draft(const Draft&) = delete;
  Draft& operator=(const Draft&) = delete;
  ~Draft() {
    if (file_ >= 0) close(file_);
    if (!name_.empty()) unlinkat(folder_, name_.c_str(), 0);
  }

  /// Writes the whole draft, and waits until it is on the disk. Throws FileError.
  void write(std::string_view bytes) {
    if (kept_) keep(*kept_);
    for (std::size_t written = 0; written < bytes.size();) {
      const ssize_t count = ::write(file_, bytes.data() + written, bytes.size() - written);
      if (count < 0 && errno == EINTR) continue;
      if (count < 0) throwCause();
      written += static_cast<std::size_t>(count);
    }
    if (fsync(file_) != 0) throwCause();
    Descriptor(std::exchange(file_, -1)).close();
  }

  /// Gives the draft the group that is kept, where its owner may, then the permissions: a change of group clears the
  /// set-group-ID bit, and the umask may have taken some of the others. Throws FileError.
  void keep(const Kept& kept) const {
    struct stat draft {};
    if (fstat(file_, &draft) != 0) throwCause();
    bool hasGroup = draft.st_gid == kept.group;
    if (!hasGroup) {
      // Only root may give a file a group that its owner is not in; to anyone else, that is no failure.
      hasGroup = fchown(file_, static_cast<uid_t>(-1), kept.group) == 0;
      if (!hasGroup && errno != EPERM) throwCause();
    }
    if (fchmod(file_, hasGroup ? kept.permissions : kept.permissions & ~S_ISGID) != 0) throwCause();
  }

  /// Puts the draft in the place of the file `target`, in one step. Throws FileError.
  void replace(const std::string& target) {
    if (renameat(folder_, name_.c_str(), folder_, target.c_str()) != 0) throwCause();
    name_.clear();
  }

 private:
  int folder_;
  std::optional<Kept> kept_;
  std::string name_;
  int file_ = -1;
};

/// Puts the bytes in the file `name` in the folder. Throws FileError.
void replaceFile(const std::string& folderPath, const std::string& name, std::string_view bytes) {
  // Found once, so that the draft is written where the file is replaced.
  const Descriptor folder(open(folderPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() < 0) throwCause();
  // A link in the file's place is replaced, and the file that it leads to is the one whose group and permissions are
  // kept. A folder is left to refuse the draft.
  struct stat replaced {};
  const bool replaces = fstatat(folder.get(), name.c_str(), &replaced, 0) == 0;
  if (replaces && !S_ISREG(replaced.st_mode) && !S_ISDIR(replaced.st_mode)) throw FileError("not a regular file");

  const bool isFile = replaces && S_ISREG(replaced.st_mode);
  const std::optional<Kept> kept =
      isFile ? std::optional<Kept>({replaced.st_mode & (0777 | S_ISGID), replaced.st_gid}) : std::nullopt;
  Draft draft(folder.get(), name, kept);
  draft.write(bytes);
  draft.replace(name);
  // So that the new name lasts as well. The file is in place whatever becomes of this.
  if (const Descriptor listing(openat(folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)); listing.get() >= 0) {
    fsync(listing.get());
  }
}

}  // namespace

FileError::FileError(const std::string& path, std::string_view cause)
    : std::runtime_error("cannot write \"" + path + "\": " + std::string(cause)),
      causeStart_(std::string_view(what()).size() - cause.size()) {}

std::string readFile(const std::string& path, std::size_t limit) {
  // Not blocking, so that a pipe in the file's place cannot hold the reader up before it is turned away.
  const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  const int descriptor = file.get();
  if (descriptor < 0) throwCause();
  struct stat status {};
  if (fstat(descriptor, &status) != 0) throwCause();
  if (!S_ISREG(status.st_mode)) throw FileError("not a regular file");

  // The size that fstat gives may be wrong, as it is for the kernel's own files, so the reading itself keeps count.
  std::string bytes;
  bytes.reserve(std::min(static_cast<std::size_t>(std::max<off_t>(status.st_size, 0)), limit));
  std::array<char, 65536> chunk{};
  for (;;) {
    const ssize_t count = read(descriptor, chunk.data(), chunk.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) throwCause();
    if (count == 0) return bytes;
    if (static_cast<std::size_t>(count) > limit - bytes.size()) throw FileTooLarge("it is larger than it may be");
    bytes.append(chunk.data(), static_cast<std::size_t>(count));
  }
}

void writeFile(const std::string& path, std::string_view bytes) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, std::max<std::size_t>(slash, 1));
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  try {
    if (name.empty() || name == "." || name == "..") throw FileError(std::strerror(path.empty() ? ENOENT : EISDIR));
    replaceFile(folder, name, bytes);
  } catch (const FileError& error) {
    throw FileError(path, error.what());
  }
}

Files::Files(std::string resourceRoot, std::string writableFolder)
    : resourceRoot_(std::move(resourceRoot)), writableFolder_(std::move(writableFolder)) {}

std::string Files::writablePath(std::string_view name) const {
  return fs::path(writableFolder_) / name;
}

bool Files::load(std::string_view name, const std::function<void(const std::string&)>& reader) {
  try {
    reader(find(name));
    return true;
  } catch (const FileError& error) {
    report(name, error.what());
    return false;
  }
}

bool Files::has(std::string_view name) const {
  try {
    find(name);
    return true;
  } catch (const FileError&) {
    return false;
  }
}

void Files::report(std::string_view name, std::string_view cause) {
  const auto [known, isNew] = reported_.emplace(name);
  if (!isNew) return;
  logWarning("cannot load \"%s\": %s", known->c_str(), std::string(cause).c_str());
  if (onBadFile) onBadFile(name);
}

std::string Files::find(std::string_view name) const {
  // Content files name one another, and none may lead outside the content.
  if (name.find('/') != std::string_view::npos) throw FileError("not a plain file name");

  std::vector<std::string> folders = searchPaths_;
  folders.push_back(resourceRoot_);
  for (const std::string& folder : folders) {
    const fs::path path = fs::path(folder) / name;
    if (std::error_code ignored; fs::is_regular_file(path, ignored)) return path;
  }
  throw FileError("no such file");
}

}  // namespace engine
