/*
 * Writes and reads the tab-separated list of pictures for each scene. parseScenePictures() splits
 * lines of the form that describeScenePictures() makes into a map by scene name. scenePictures()
 * keeps that map between calls and parses again only when the file is found at another path.
 */
#include "common/ScenePictures.h"

#include <map>
#include <sstream>

#include "engine/Services.h"
#include "engine/core/Files.h"

namespace dornquill {
namespace {

using PicturesByScene = std::map<std::string, std::vector<std::string>, std::less<>>;

PicturesByScene parseScenePictures(const std::string& text) {
  PicturesByScene byScene;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string scene;
    // An empty line has no first field, so getline() fails and the line is skipped.
    if (!std::getline(fields, scene, '\t')) continue;
    // A scene named on two lines keeps the pictures of both, since the second finds the existing
    // entry.
    std::vector<std::string>& pictures = byScene[scene];
    for (std::string picture; std::getline(fields, picture, '\t');) pictures.push_back(picture);
  }
  return byScene;
}

}  // namespace

std::string describeScenePictures(SceneId scene, const std::vector<std::string>& pictures) {
  std::string line(nameOf(scene));
  for (const std::string& picture : pictures) line.append("\t").append(picture);
  return line.append("\n");
}

std::vector<std::string> scenePictures(SceneId scene) {
  // Read once for each content folder: the content does not change while the game runs.
  static std::string readPath;
  static PicturesByScene byScene;
  if (!engine::files().has(kScenePicturesFile)) return {};
  engine::files().load(kScenePicturesFile, [](const std::string& path) {
    if (path == readPath) return;
    byScene = parseScenePictures(engine::readFile(path));
    readPath = path;
  });
  // The map's std::less<> lets find() compare a string_view directly, with no temporary string.
  const auto found = byScene.find(nameOf(scene));
  return found == byScene.end() ? std::vector<std::string>{} : found->second;
}

}  // namespace dornquill
