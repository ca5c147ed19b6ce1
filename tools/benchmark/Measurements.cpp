/*
 * Runs the game through a Player and times its frames or reads its memory use. Most measurements
 * hang a callback on the player's onFrame, gather a sample per frame and reduce the samples to a
 * percentile or a maximum. The engine's update is timed by the player itself, and drawing is timed
 * here, so a frame's full cost is the sum of the two. The callbacks refer to local variables,
 * which must outlive the play that they watch.
 */
#include "tools/benchmark/Measurements.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>

#include <unistd.h>

#include "app/SceneTable.h"
#include "tools/walkthrough/Walkthrough.h"

namespace dornquill {
namespace {

double secondsFor(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy, since it sorts. The index is rounded down: 5 samples at 50 percent give index 2,
// the middle one, and 200 at 99 give index 198. With no samples, at() throws std::out_of_range.
double percentile(std::vector<double> samples, std::size_t percent) {
  std::ranges::sort(samples);
  return samples.at(samples.size() * percent / 100);
}

// The kernel counts in pages, the total size first and the resident part second. If the file
// cannot be read, the result is 0.
std::size_t residentMemory() {
  std::size_t mappedPages = 0;
  std::size_t residentPages = 0;
  std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
  return residentPages * sysconf(_SC_PAGESIZE);
}

void playWholeGame(Player& player) {
  if (!playGame(player)) throw std::runtime_error("the game is stuck in " + std::string(nameOf(player.scene())));
}

struct DrawnFrame {
  double time = 0;
  double cost = 0;
  bool changing = false;           ///< a transition is under way at its end
  std::optional<SceneId> started;  ///< the scene that was started in it
};

// Works in two passes. The first gives each started scene its own window of frames and marks those
// frames in atChange; the second totals the marked frames for the whole game. The median is taken
// over all frames, near a change or not.
void countSceneChanges(const std::vector<DrawnFrame>& frames, DrawnGameCost& cost) {
  // Long enough to take in the longest wait between deciding on a scene and building it, and the fades after it.
  constexpr double kBefore = 2.5;
  constexpr double kAfter = 1;
  constexpr double kDeadline = 1.0 / 60;
  std::vector<double> all(frames.size());
  std::ranges::transform(frames, all.begin(), &DrawnFrame::cost);
  cost.medianFrame = percentile(all, 50);

  std::vector<bool> atChange(frames.size());
  for (std::size_t start = 0; start < frames.size(); ++start) {
    if (!frames[start].started) continue;
    // Stretches the change over the frames that follow for as long as the transition runs.
    std::size_t end = start;
    while (end + 1 < frames.size() && frames[end + 1].changing) ++end;
    SceneChange change{std::string(nameOf(*frames[start].started)), 0, frames[start].cost, 0};
    // The game's first frame opens it, and belongs to no change.
    for (std::size_t index = 1; index < frames.size(); ++index) {
      const DrawnFrame& frame = frames[index];
      // A scene started at 10 s whose transition is last seen under way at 10.5 s takes in the
      // frames from 7.5 s to 11.5 s.
      if (frame.time < frames[start].time - kBefore || frame.time > frames[end].time + kAfter) continue;
      atChange[index] = true;
      change.worstFrame = std::max(change.worstFrame, frame.cost);
      change.framesOver += frame.cost > kDeadline ? 1 : 0;
    }
    cost.changes.push_back(change);
  }
  // Changes that come close together share frames, which count once.
  for (std::size_t index = 0; index < frames.size(); ++index) {
    if (!atChange[index]) continue;
    cost.worstFrame = std::max(cost.worstFrame, frames[index].cost);
    cost.framesOver += frames[index].cost > kDeadline ? 1 : 0;
  }
}

}  // namespace

FrameCost measureFrame(SceneId scene, SdlGraphics& graphics, BareSdl& bare) {
  Player player({.scene = scene, .graphics = &graphics});
  std::vector<double> whole;
  std::vector<double> bareSdl;
  // Turn and turn about, so that whatever else the machine does slows both alike.
  while (player.time() < 4 && player.scene() == scene) {
    whole.push_back(secondsFor([&] {
      player.waitFrame();
      graphics.present(director().draw());
    }));
    // Stays outside the timing, so that neither loading textures nor working out vertices counts
    // against bare SDL.
    bare.prepare(director().draw());
    bareSdl.push_back(secondsFor([&] { bare.present(); }));
  }
  return {percentile(whole, 50), percentile(bareSdl, 50)};
}

double measureOwnWork(SceneId scene) {
  Player player(scene);
  std::vector<double> samples;
  player.onFrame = [&] {
    // Frames that already belong to the next scene are left out. The draw list is built only to be
    // timed, and is then dropped.
    if (player.scene() == scene) samples.push_back(player.lastFrameCost() + secondsFor([] { director().draw(); }));
  };
  playScene(player);
  return percentile(samples, 99);
}

double measureArrival(SceneId scene, SdlGraphics& graphics) {
  std::vector<double> samples(5);
  std::ranges::generate(samples, [&] {
    Player player({.scene = SceneId::Level_Screen, .graphics = &graphics});
    // An empty scene is put up and drawn before the clock starts, so the time covers building the
    // wanted scene, its first update and its first drawing. Each try has a fresh player.
    director().replaceScene(Scene::create());
    player.waitFrame();
    graphics.present(director().draw());
    return secondsFor([&] {
      director().replaceScene(createScene(scene));
      player.waitFrame();
      graphics.present(director().draw());
    });
  });
  return percentile(samples, 50);
}

PlaythroughCost measurePlaythroughs(int count, SdlGraphics& graphics) {
  PlaythroughCost cost;
  Player player({.graphics = &graphics});
  player.onFrame = [&] {
    // Draws one frame in 60, but looks at the picture memory after every one.
    if (director().frameNumber() % 60 == 0) graphics.present(director().draw());
    cost.mostPictureMemory = std::max(cost.mostPictureMemory, graphics.pictureBytes());
  };
  for (int playthrough = 1; playthrough <= count; ++playthrough) {
    playWholeGame(player);
    // The events and the script grow with play, and would otherwise show up as memory growth
    // between the first and the last reading.
    player.forgetHistory();
    if (playthrough == 1) cost.memoryAfterFirst = residentMemory();
  }
  cost.memoryAfterLast = residentMemory();
  return cost;
}

DrawnGameCost measureDrawnGame(SdlGraphics& graphics, AudioDevice& speaker) {
  std::vector<DrawnFrame> frames;
  DrawnGameCost cost;
  Player player({.graphics = &graphics, .speaker = &speaker});
  // Scenes started while the player was being built are already in this count, so they are not
  // taken for changes in the first recorded frame.
  std::uint64_t scenesStarted = director().scenesStarted();
  player.onFrame = [&] {
    const double drawing = secondsFor([&] { graphics.present(director().draw()); });
    const bool started = director().scenesStarted() != scenesStarted;
    scenesStarted = director().scenesStarted();
    frames.push_back({player.time(), player.lastFrameCost() + drawing, director().isChangingScene(),
                      started ? std::optional(player.scene()) : std::nullopt});
    cost.mostPictureMemory = std::max(cost.mostPictureMemory, graphics.pictureBytes());
  };
  playWholeGame(player);
  player.onFrame = nullptr;
  countSceneChanges(frames, cost);
  return cost;
}

double measureBlindPace() {
  Player player(GameOptions{});
  const double seconds = secondsFor([&] { playWholeGame(player); });
  // Game time over real time: 600 s of play done in 2 s gives 300.
  return player.time() / seconds;
}

}  // namespace dornquill
