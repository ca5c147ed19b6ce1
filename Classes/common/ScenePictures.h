#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/SceneId.h"

namespace dornquill {

/// The content file that names, for each scene, the pictures that it shows as it arrives.
inline constexpr std::string_view kScenePicturesFile = "ScenePictures.txt";

/// One line for each scene: its name, then its pictures, each after a tab.
std::string describeScenePictures(SceneId scene, const std::vector<std::string>& pictures);
/// The pictures that the file names for the scene; none if it names none, or if there is no such file.
std::vector<std::string> scenePictures(SceneId scene);

}  // namespace dornquill
