// Writes the content file that names the pictures each scene shows as it arrives, for the game to load them ahead.

#include <cstdio>
#include <filesystem>
#include <set>

#include "app/SceneTable.h"
#include "common/GameState.h"
#include "common/ScenePictures.h"
#include "engine/graphics/TextureCache.h"
#include "engine/stage/Director.h"
#include "tools/harness/HeadlessGame.h"

namespace {

using namespace dornquill;

/// A menu shows the pictures of the level that is running: it is built once for each level, and lists them all.
std::vector<std::string> picturesOf(SceneId scene) {
  std::set<std::string> pictures;
  for (int level = kEyeView; level <= kStoryView; ++level) {
    HeadlessGame game({.scene = scene});
    gameState.Runnnig_View = static_cast<View>(level);
    engine::director().replaceScene(createScene(scene));
    game.waitFrame();
    for (std::string& picture : engine::textures().names()) pictures.insert(std::move(picture));
  }
  return {pictures.begin(), pictures.end()};
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 2) {
    std::fputs("usage: dornquill-scene-pictures FILE\n", stderr);
    return 2;
  }
  // Without an old list, no scene loads another's pictures ahead, and the new list names each scene's own alone.
  std::filesystem::remove(argv[1]);
  std::string lines;
  for (int number = 0; number < kSceneCount; ++number) {
    const auto scene = static_cast<SceneId>(number);
    lines += describeScenePictures(scene, picturesOf(scene));
  }
  engine::writeFile(argv[1], lines);
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "dornquill-scene-pictures: %s\n", error.what());
  return 1;
}
