#include "proj.desktop/DesktopHost.h"

#include <array>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/HostCallbacks.h"
#include "engine/Services.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace dornquill::desktop {
namespace {

/// Looks at the start of each frame whether the viewer has ended, and reaps it when it has.
void awaitViewer(pid_t viewer, std::string name, std::string path) {
  engine::runOnMainThread([viewer, name = std::move(name), path = std::move(path)]() mutable {
    int status = 0;
    const pid_t ended = waitpid(viewer, &status, WNOHANG);
    if (ended == 0) {
      awaitViewer(viewer, std::move(name), std::move(path));
    } else if (ended == viewer && WIFEXITED(status) && WEXITSTATUS(status) != 0) {
      engine::logWarning("cannot show \"%s\": %s ended with status %d (is there no picture viewer?)", path.c_str(),
                         name.c_str(), WEXITSTATUS(status));
    }
  });
}

}  // namespace

bool DesktopHost::callStatic(const engine::JavaMethod& method, std::optional<std::string_view> text) {
  engine::logInfo("host: %s(%s)", std::string(method.name).c_str(), std::string(text.value_or("")).c_str());
  if (method.name == "SaveImageAndroidJNI" && text) share(engine::files().writablePath(*text));
  return true;
}

// Only the ad callbacks ask for one, and a desktop has no ads.
void DesktopHost::showMessageBox(std::string_view title, std::string_view text) {
  engine::logInfo("host: message \"%s\": %s", std::string(title).c_str(), std::string(text).c_str());
}

void DesktopHost::share(const std::string& picture) {
  // A path that started with "-" would be taken for an option.
  std::error_code unknown;
  std::string path = std::filesystem::absolute(picture, unknown);
  if (unknown) {
    engine::logWarning("cannot show \"%s\": %s", picture.c_str(), unknown.message().c_str());
    saveShareCallback();
    return;
  }
  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
  // Nor any other descriptor: one that the game was started with, or that a library beneath it opened, may stay open.
  posix_spawn_file_actions_addclosefrom_np(&streams, STDERR_FILENO + 1);
  const std::array<char*, 3> arguments{viewer_.data(), path.data(), nullptr};
  pid_t viewer = 0;
  const int error = posix_spawnp(&viewer, viewer_.c_str(), &streams, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  if (error != 0) {
    engine::logWarning("cannot show \"%s\" with %s: %s", path.c_str(), viewer_.c_str(), std::strerror(error));
  } else {
    awaitViewer(viewer, viewer_, path);
  }
  saveShareCallback();
}

}  // namespace dornquill::desktop
