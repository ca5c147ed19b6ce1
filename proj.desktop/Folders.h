#pragma once

#include <filesystem>
#include <optional>

namespace dornquill::desktop {

struct ContentFolders {
  std::filesystem::path mounted;       ///< holds Qorv
  std::filesystem::path resourceRoot;  ///< holds the splash
};

/// Where the content is installed: ../share/dornquill, seen from the program.
std::filesystem::path installedContent();
/// Takes Qorv or the folder that holds it. Throws std::runtime_error if the game's content is not there.
ContentFolders findContent(const std::filesystem::path& folder);

/// The user's home: HOME if it is a whole path, or else the one in the password database. None if neither is.
std::optional<std::filesystem::path> homeFolder();
/// The game's folder in the user's data folder, made if need be and if possible. None without a home to hold it.
std::optional<std::filesystem::path> userFolder();

}  // namespace dornquill::desktop
