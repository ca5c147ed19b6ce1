#include "engine/recording/TempFolder.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::array kEndingSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// What the handler needs is ready before the signal can come: it may not allocate, nor take a lock.
std::array<char, PATH_MAX> signalledFolder{};
std::atomic<bool> hasSignalledFolder = false;
static_assert(std::atomic<bool>::is_always_lock_free);
std::array<struct sigaction, kEndingSignals.size()> actionsBefore{};

/// Removes the files in a folder, then the folder. It calls only what a signal handler may.
void removeFolderAndFiles(const char* path) {
  const int folder = open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder != -1) {
    alignas(dirent64) std::array<char, 4096> entries{};
    // The kernel's call alone, which takes no lock: readdir() may allocate.
    for (ssize_t length = 0; (length = getdents64(folder, entries.data(), entries.size())) > 0;) {
      for (ssize_t place = 0; place < length;) {
        const auto* entry = reinterpret_cast<const dirent64*>(entries.data() + place);
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0 &&
            unlinkat(folder, entry->d_name, 0) != 0) {
          unlinkat(folder, entry->d_name, AT_REMOVEDIR);  // an empty folder
        }
        place += entry->d_reclen;
      }
    }
    close(folder);
  }
  rmdir(path);
}

/// SA_RESETHAND has put back the default action, and the signal is held until this returns: raised again, it then
/// ends the program as it would have.
void removeFolderAndEnd(int signal) {
  if (hasSignalledFolder) removeFolderAndFiles(signalledFolder.data());
  raise(signal);
}

sigset_t endingSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : kEndingSignals) sigaddset(&signals, signal);
  return signals;
}

/// Gives the ending signals back the actions that they had before a folder was removed on them.
void restoreEndingSignals() {
  for (std::size_t index = 0; index < kEndingSignals.size(); ++index) {
    sigaction(kEndingSignals[index], &actionsBefore[index], nullptr);
  }
}

/// Makes the folder from a template, and has the ending signals remove it from the moment that it exists.
void makeRemovedOnSignals(std::string& path) {
  if (hasSignalledFolder) throw std::logic_error("another folder is removed on signals already");
  if (path.size() >= signalledFolder.size()) throw std::runtime_error("the temporary folder's path is too long");
  struct sigaction action = {};
  action.sa_handler = removeFolderAndEnd;
  action.sa_mask = endingSignals();
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  for (std::size_t index = 0; index < kEndingSignals.size(); ++index) {
    sigaction(kEndingSignals[index], &action, &actionsBefore[index]);
  }
  // Held until the folder's name is where the handler finds it.
  const sigset_t held = endingSignals();
  sigset_t before;
  pthread_sigmask(SIG_BLOCK, &held, &before);
  const bool made = mkdtemp(path.data()) != nullptr;
  const int cause = errno;
  if (made) {
    std::memcpy(signalledFolder.data(), path.c_str(), path.size() + 1);
    hasSignalledFolder = true;
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  if (!made) {
    restoreEndingSignals();
    throw std::runtime_error("cannot make " + path + ": " + std::strerror(cause));
  }
}

}  // namespace

fs::path temporaryFolder() {
  const char* given = std::getenv("TMPDIR");
  std::error_code error;
  if (given && fs::path(given).is_absolute() && fs::is_directory(given, error)) return given;
  return "/tmp";
}

TempFolder::TempFolder(Removal removal) : path_(temporaryFolder() / "dornquill-XXXXXX"), removal_(removal) {
  if (removal_ == Removal::AlsoOnSignals) {
    makeRemovedOnSignals(path_);
  } else if (!mkdtemp(path_.data())) {
    throw std::runtime_error("cannot make " + path_ + ": " + std::strerror(errno));
  }
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
  if (removal_ != Removal::AlsoOnSignals) return;
  hasSignalledFolder = false;
  restoreEndingSignals();
}

}  // namespace engine
