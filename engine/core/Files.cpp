#include "engine/core/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <unistd.h>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

std::string readFile(const std::string& path) {
  const std::ifstream file(path, std::ios::binary);
  if (!file) throw FileError(std::strerror(errno));
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void writeFile(const std::string& path, std::string_view bytes) {
  if (std::error_code ignored; fs::is_other(path, ignored)) throw FileError("not a regular file");

  // Named after the process, as a second copy of the program may be writing the same file.
  const std::string draft = path + "." + std::to_string(getpid()) + ".tmp";
  const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(draft.c_str(), "wb"), std::fclose);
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
