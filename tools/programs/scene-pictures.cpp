// Writes the content file that names the pictures each scene shows as it arrives, for the game to load them ahead.

#include <cstdio>
#include <filesystem>

#include "common/ScenePictures.h"
#include "engine/core/StandardStreams.h"
#include "engine/graphics/TextureCache.h"
#include "tools/harness/HeadlessGame.h"

int main(int argc, char** argv) try {
  engine::guardStandardStreams();
  if (argc != 2) {
    std::fputs("usage: dornquill-scene-pictures FILE\n", stderr);
    return 2;
  }
  // Without an old list, no scene loads another's pictures ahead, and the new list names each scene's own alone.
  std::filesystem::remove(argv[1]);
  std::string lines;
  for (int number = 0; number < dornquill::kSceneCount; ++number) {
    const auto scene = static_cast<dornquill::SceneId>(number);
    dornquill::HeadlessGame game({.scene = scene});
    game.waitFrame();
    lines += dornquill::describeScenePictures(scene, engine::textures().names());
  }
  engine::writeFile(argv[1], lines);
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "dornquill-scene-pictures: %s\n", error.what());
  return 1;
}
