#pragma once

#include <string>

/// What the Java side, or a host in its role, tells the game. Any thread may call these, even before the launch:
/// each takes effect on the main thread at the start of the next frame.
namespace dornquill {

/// The store's flag by which getMountFilePath() tells the splash to move on.
inline constexpr const char* kContentMountedKey = "isObbLoaded";

/// The expansion file is mounted at this folder. The content is in its sub-folder Qorv.
void getMountFilePath(const std::string& mountedFolder);
void isAdColonyAdAvailable();
void AdColonyVideoShown();
void saveShareCallback();
void ScaleMyView(float scale);

}  // namespace dornquill
