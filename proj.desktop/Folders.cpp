/*
 * Works out where the game's content lies and where the user's data may go. findContent() throws
 * if the content cannot be listed, since the game cannot run without it. userFolder() tries
 * XDG_DATA_HOME and falls back on homeFolder(), and a missing home is an empty result, not an
 * error.
 */
#include "proj.desktop/Folders.h"

#include <array>
#include <cstdlib>
#include <stdexcept>

#include <pwd.h>
#include <unistd.h>

namespace dornquill::desktop {
namespace {

namespace fs = std::filesystem;

constexpr const char* kContentName = "Qorv";
constexpr const char* kSplash = "Splash.png";

// An unset variable gives an empty path, which is not absolute, so callers treat unset, empty and
// relative values alike.
fs::path fromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

fs::path installedContent() {
  // The first parent_path() drops the program's name and the second its folder:
  // /opt/game/bin/dornquill gives /opt/game/share/dornquill.
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/dornquill";
}

ContentFolders findContent(const fs::path& folder) {
  // Ending it in a separator and dropping that gives one form for "Qorv", "Qorv/" and "Qorv/.".
  fs::path content = (fs::absolute(folder) / "").lexically_normal().parent_path();
  std::error_code error;
  // The holding folder may itself be called Qorv: /games/Qorv with a Qorv inside becomes
  // /games/Qorv/Qorv, and without one it stays as it is.
  if (content.filename() != kContentName || fs::is_directory(content / kContentName, error)) content /= kContentName;

  // An iterator that fails to open equals the end iterator, so a missing folder and an empty one
  // are both caught here, and error tells them apart.
  const bool empty = fs::directory_iterator(content, error) == fs::directory_iterator();
  if (empty) {
    const std::string cause = error ? error.message() : "it is empty";
    throw std::runtime_error("cannot use the content folder \"" + content.string() + "\": " + cause);
  }
  const fs::path mounted = content.parent_path();
  return {mounted, fs::exists(mounted / kSplash, error) ? mounted : content};
}

std::optional<fs::path> homeFolder() {
  if (fs::path home = fromEnvironment("HOME"); home.is_absolute()) return home;
  passwd entry{};
  passwd* found = nullptr;
  std::array<char, 16384> strings{};
  if (getpwuid_r(getuid(), &entry, strings.data(), strings.size(), &found) == 0 && found && found->pw_dir &&
      fs::path(found->pw_dir).is_absolute()) {
    return found->pw_dir;
  }
  return std::nullopt;
}

std::optional<fs::path> userFolder() {
  fs::path data = fromEnvironment("XDG_DATA_HOME");
  if (!data.is_absolute()) {
    const std::optional<fs::path> home = homeFolder();
    if (!home) return std::nullopt;
    data = *home / ".local/share";
  }
  fs::path folder = data / "dornquill";
  std::error_code ignored;  // whoever writes there gives the warning
  fs::create_directories(folder, ignored);
  return folder;
}

}  // namespace dornquill::desktop
