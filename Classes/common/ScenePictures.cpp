#include "common/ScenePictures.h"

#include <sstream>

#include "engine/Services.h"
#include "engine/core/Files.h"

namespace dornquill {

std::string describeScenePictures(SceneId scene, const std::vector<std::string>& pictures) {
  std::string line(nameOf(scene));
  for (const std::string& picture : pictures) line.append("\t").append(picture);
  return line.append("\n");
}

std::vector<std::string> scenePictures(SceneId scene) {
  if (!engine::files().has(kScenePicturesFile)) return {};
  std::vector<std::string> pictures;
  engine::files().load(kScenePicturesFile, [&](const std::string& path) {
    // Read once: the content does not change while the game runs.
    static std::string readPath;
    static std::string text;
    if (path != readPath) {
      text = engine::readFile(path);
      readPath = path;
    }
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      std::istringstream fields(line);
      std::string name;
      if (!std::getline(fields, name, '\t') || name != nameOf(scene)) continue;
      for (std::string picture; std::getline(fields, picture, '\t');) pictures.push_back(picture);
    }
  });
  return pictures;
}

}  // namespace dornquill
