// Writes the content file that names the pictures each scene shows as it arrives, for the game to load them ahead.

#include <cstdio>
#include <filesystem>
#include <set>

#include "app/SceneTable.h"
#include "common/GameState.h"
#include "common/ScenePictures.h"
#include "engine/core/StandardStreams.h"
#include "engine/graphics/TextureCache.h"
#include "engine/recording/TempFolder.h"
#include "engine/stage/Director.h"
#include "tools/harness/HeadlessGame.h"
#include "tools/harness/Usage.h"

namespace {

namespace fs = std::filesystem;

const dornquill::Usage usage{.program = "dornquill-scene-pictures", .text = R"(usage: dornquill-scene-pictures FILE
Writes to FILE the list of the pictures that each scene shows as it arrives.
)"};

/// Fills a folder with links to the content's files, all but a list of the scenes' pictures: with one, a scene would
/// load the next one's pictures ahead as it arrives, and the new list would name those too.
void linkContentWithoutList(const fs::path& content, const fs::path& folder) {
  for (const fs::directory_entry& entry : fs::directory_iterator(content)) {
    const fs::path link = folder / entry.path().filename();
    if (entry.is_directory()) {
      fs::create_directory(link);
      linkContentWithoutList(entry.path(), link);
    } else if (entry.path().filename() != dornquill::kScenePicturesFile) {
      fs::create_symlink(entry.path(), link);
    }
  }
}

using namespace dornquill;

/// A menu shows the pictures of the level that is running: it is built once for each level, and lists them all.
std::vector<std::string> picturesOf(SceneId scene, const fs::path& content) {
  std::set<std::string> pictures;
  for (int level = kEyeView; level <= kStoryView; ++level) {
    HeadlessGame game({.scene = scene, .dataFolder = content});
    gameState.Runnnig_View = static_cast<View>(level);
    engine::director().replaceScene(createScene(scene));
    game.waitFrame();
    for (std::string& picture : engine::textures().names()) pictures.insert(std::move(picture));
  }
  return {pictures.begin(), pictures.end()};
}

}  // namespace

int main(int argc, char** argv) try {
  engine::guardStandardStreams(usage.program);
  if (const std::optional<int> status = usage.answer({argv + 1, argv + argc})) return *status;
  if (argc != 2) return usage.refuse("one file name is needed");
  const std::string target = argv[1];
  // The new list replaces the old one in a single step, and nothing else is replaced.
  if (std::error_code ignored; fs::exists(target, ignored) && !fs::is_regular_file(target, ignored)) {
    throw std::runtime_error("\"" + target + "\" is not a regular file");
  }

  const engine::TempFolder content;
  linkContentWithoutList(DORNQUILL_DATA_DIR, content.path());
  std::string lines;
  for (int number = 0; number < kSceneCount; ++number) {
    const auto scene = static_cast<SceneId>(number);
    lines += describeScenePictures(scene, picturesOf(scene, content.path()));
  }
  engine::writeFile(target, lines);
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "dornquill-scene-pictures: %s\n", error.what());
  return 1;
}
