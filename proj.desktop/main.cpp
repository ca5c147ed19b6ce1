/*
 * Reads the command line, then prints the help or the version, or plays the game. play() makes the
 * graphics, the sound, the store and the host, passes them to the Engine, launches the application
 * and runs the main loop. Failures travel as exceptions to main(), which turns them into a message
 * on standard error and an exit status.
 */
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "app/GameApplication.h"
#include "common/HostCallbacks.h"
#include "engine/MainLoop.h"
#include "engine/core/FileStore.h"
#include "engine/core/Log.h"
#include "engine/core/StandardStreams.h"
#include "engine/recording/TempFolder.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlGraphics.h"
#include "engine/sdl/SdlLibraries.h"
#include "engine/sdl/SdlWindow.h"
#include "proj.desktop/DesktopHost.h"
#include "proj.desktop/Folders.h"
#include "proj.desktop/Options.h"
#include "proj.desktop/Usage.h"

namespace dornquill::desktop {
namespace {

using namespace engine;

/// The scenes' own squeeze and the stretch of their frame over the window cancel out at 3:5.
constexpr Size kWindowSize{540, 900};
// Differs from EXIT_FAILURE, so a script can tell a wrong command line from a game that failed.
constexpr int kUsageStatus = 2;

void printLogLine(LogLevel level, std::string_view line) {
  std::cerr << (level == LogLevel::Warning ? "warning: " : "") << line << '\n';
}

void play(const Options& options) {
  if (options.verbose) {
    setLogSink(printLogLine);
  } else {
    silenceSdlLibraries();
  }
  // Comes before the graphics are made, so a wrong folder ends in a message and no window.
  const ContentFolders content = findContent(options.content.value_or(installedContent()));

  SdlGraphics graphics({options.fullscreen ? ViewMode::FullScreen : ViewMode::Window, kWindowSize});
  GameApplication application;
  graphics.openView("Dornquill", application.viewFormat());
  SdlWindow window(kWindowSize);
  const auto audioDevice = openSdlAudio();
  const std::optional<std::filesystem::path> userData = userFolder();
  // Without a home there is nowhere to keep anything: the settings live in memory, the shared picture in a folder
  // that goes with the game.
  std::optional<TempFolder> throwAway;
  // Declared outside the branches, as throwAway is, because both must last until the main loop has
  // returned.
  std::unique_ptr<Store> store;
  if (userData) {
    store = std::make_unique<FileStore>(*userData / "store.json");
  } else {
    logWarning("there is no home folder, so the settings and the shared picture are kept only while the game runs");
    store = std::make_unique<Store>();
    throwAway.emplace();
  }
  // throwAway is filled exactly when userData is empty, so whichever one is read here has a value.
  const std::string writable = userData ? userData->string() : throwAway->path();
  DesktopHost host;

  // Declared after the services it is given, so it is destroyed before them. Moving one of those
  // below it would reverse that.
  Engine running({graphics, *audioDevice, *store, host, content.resourceRoot, writable, std::random_device()()});
  if (!application.launch()) throw std::runtime_error("the game did not start");
  // On Android this call comes from Java. Here play() makes it, after launch() and with the folder
  // that holds Qorv, not with Qorv itself.
  getMountFilePath(content.mounted);
  MainLoop(running, application, window).run();
}

}  // namespace
}  // namespace dornquill::desktop

int main(int argc, char** argv) {
  using namespace dornquill::desktop;
  engine::guardStandardStreams("dornquill");
  try {
    // The views point into argv and the vector lasts until parseOptions() returns. Options copies
    // the folder's name, so nothing in it refers to either.
    const Options options = parseOptions(std::vector<std::string_view>(argv + 1, argv + argc));
    if (options.help) {
      std::cout << kUsage;
    } else if (options.version) {
      std::cout << "dornquill " DORNQUILL_VERSION "\n";
    } else {
      play(options);
    }
    return EXIT_SUCCESS;
  } catch (const UsageError& error) {
    // UsageError is a std::exception too, so its handler has to stand before the general one.
    std::cerr << "dornquill: " << error.what() << "\n\n" << kUsage;
    return kUsageStatus;
  } catch (const std::exception& error) {
    std::cerr << "dornquill: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
