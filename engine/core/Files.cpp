#include "engine/core/Files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

std::string readFile(const std::string& path, std::size_t limit) {
  // Not blocking, so that a pipe in the file's place cannot hold the reader up before it is turned away.
  struct Descriptor {
    ~Descriptor() {
      if (value >= 0) close(value);
    }
    int value;
  } const file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  const int descriptor = file.value;
  if (descriptor < 0) throw FileError(std::strerror(errno));
  struct stat status {};
  if (fstat(descriptor, &status) != 0) throw FileError(std::strerror(errno));
  if (!S_ISREG(status.st_mode)) throw FileError("not a regular file");

  // The size that fstat gives may be wrong, as it is for the kernel's own files, so the reading itself keeps count.
  std::string bytes;
  bytes.reserve(std::min(static_cast<std::size_t>(std::max<off_t>(status.st_size, 0)), limit));
  std::array<char, 65536> chunk{};
  for (;;) {
    const ssize_t count = read(descriptor, chunk.data(), chunk.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) throw FileError(std::strerror(errno));
    if (count == 0) return bytes;
    if (static_cast<std::size_t>(count) > limit - bytes.size()) throw FileError("it is larger than it may be");
    bytes.append(chunk.data(), static_cast<std::size_t>(count));
  }
}

void writeFile(const std::string& path, std::string_view bytes) {
  if (std::error_code ignored; fs::is_other(path, ignored)) throw FileError("not a regular file");

  // Named after the process, as a second copy of the program may be writing the same file.
  const std::string draft = path + "." + std::to_string(getpid()) + ".tmp";
  const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(draft.c_str(), "wbe"), std::fclose);
  if (file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() && std::fflush(file.get()) == 0 &&
      std::rename(draft.c_str(), path.c_str()) == 0) {
    return;
  }
  const std::string cause = std::strerror(errno);
  std::remove(draft.c_str());
  throw FileError(cause);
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
