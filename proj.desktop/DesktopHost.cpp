#include "proj.desktop/DesktopHost.h"

#include <array>
#include <cstring>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/HostCallbacks.h"
#include "engine/Services.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace dornquill::desktop {

bool DesktopHost::callStatic(const engine::JavaMethod& method, std::optional<std::string_view> text) {
  engine::logInfo("host: %s(%s)", std::string(method.name).c_str(), std::string(text.value_or("")).c_str());
  if (method.name == "SaveImageAndroidJNI" && text) share(engine::files().writablePath(*text));
  return true;
}

// Only the ad callbacks ask for one, and a desktop has no ads.
void DesktopHost::showMessageBox(std::string_view title, std::string_view text) {
  engine::logInfo("host: message \"%s\": %s", std::string(title).c_str(), std::string(text).c_str());
}

void DesktopHost::share(std::string path) {
  std::erase_if(viewers_, [](pid_t viewer) { return waitpid(viewer, nullptr, WNOHANG) != 0; });

  const std::array<char*, 3> arguments{viewer_.data(), path.data(), nullptr};
  pid_t viewer = 0;
  if (const int error = posix_spawnp(&viewer, viewer_.c_str(), nullptr, nullptr, arguments.data(), environ)) {
    engine::logWarning("cannot show \"%s\" with %s: %s", path.c_str(), viewer_.c_str(), std::strerror(error));
  } else {
    viewers_.push_back(viewer);
  }
  saveShareCallback();
}

}  // namespace dornquill::desktop
