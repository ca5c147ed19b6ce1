#include "tools/benchmark/Measurements.h"

#include <algorithm>
#include <chrono>
#include <fstream>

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

double percentile(std::vector<double> samples, std::size_t percent) {
  std::ranges::sort(samples);
  return samples.at(samples.size() * percent / 100);
}

std::size_t residentMemory() {
  std::size_t mappedPages = 0;
  std::size_t residentPages = 0;
  std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
  return residentPages * sysconf(_SC_PAGESIZE);
}

void playWholeGame(Player& player) {
  if (!playGame(player)) throw std::runtime_error("the game is stuck in " + std::string(nameOf(player.scene())));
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
    bare.prepare(director().draw());
    bareSdl.push_back(secondsFor([&] { bare.present(); }));
  }
  return {percentile(whole, 50), percentile(bareSdl, 50)};
}

double measureOwnWork(SceneId scene) {
  Player player(scene);
  std::vector<double> samples;
  player.onFrame = [&] {
    if (player.scene() == scene) samples.push_back(player.lastFrameCost() + secondsFor([] { director().draw(); }));
  };
  playScene(player);
  return percentile(samples, 99);
}

double measureArrival(SceneId scene, SdlGraphics& graphics) {
  std::vector<double> samples(5);
  std::ranges::generate(samples, [&] {
    Player player({.scene = SceneId::Level_Screen, .graphics = &graphics});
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
    if (director().frameNumber() % 60 == 0) graphics.present(director().draw());
    cost.mostPictureMemory = std::max(cost.mostPictureMemory, graphics.pictureBytes());
  };
  for (int playthrough = 1; playthrough <= count; ++playthrough) {
    playWholeGame(player);
    player.forgetHistory();
    if (playthrough == 1) cost.memoryAfterFirst = residentMemory();
  }
  cost.memoryAfterLast = residentMemory();
  return cost;
}

double measureBlindPace() {
  Player player(GameOptions{});
  const double seconds = secondsFor([&] { playWholeGame(player); });
  return player.time() / seconds;
}

}  // namespace dornquill
