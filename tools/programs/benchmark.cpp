// Measures every scene and the whole game, and prints the figures as Markdown.

#include <algorithm>
#include <cstdio>

#include "tools/benchmark/Measurements.h"
#include "tools/harness/HeadlessGame.h"

namespace dornquill {
namespace {

constexpr double kMilliseconds = 1000;
constexpr double kPercentOfFrame = 100 * 60;
constexpr double kMegabyte = 1e6;
constexpr int kPlaythroughs = 10;

void printFigure(const char* figure, double measured, const char* unit, const char* target) {
  std::printf("| %s | %.2f%s | %s |\n", figure, measured, unit, target);
}

void measureScenes(SdlGraphics& graphics) {
  BareSdl bare(ViewSettings{}.size, DORNQUILL_DATA_DIR "/Qorv");
  std::vector<double> ratios;
  std::vector<double> ownWork;
  std::vector<double> arrivals;
  std::puts("| scene | frame, ms | bare SDL, ms | ratio | own work, % of 1/60 s | first frame, ms |");
  std::puts("|---|--:|--:|--:|--:|--:|");
  for (int number = 0; number < kSceneCount; ++number) {
    const auto scene = static_cast<SceneId>(number);
    const FrameCost frame = measureFrame(scene, graphics, bare);
    ratios.push_back(frame.whole / frame.bare);
    ownWork.push_back(measureOwnWork(scene) * kPercentOfFrame);
    arrivals.push_back(measureArrival(scene, graphics) * kMilliseconds);
    std::printf("| `%s` | %.2f | %.2f | %.2f | %.2f | %.0f |\n", std::string(nameOf(scene)).c_str(),
                frame.whole * kMilliseconds, frame.bare * kMilliseconds, ratios.back(), ownWork.back(),
                arrivals.back());
  }

  std::ranges::sort(arrivals);
  std::puts("\n| figure | measured | target |\n|---|--:|---|");
  printFigure("a whole frame against bare SDL, worst scene", std::ranges::max(ratios), " times", "at most 1.15");
  printFigure("own work in a frame, 99th percentile, worst scene", std::ranges::max(ownWork), " %", "at most 2 %");
  printFigure("to the first frame, median scene", arrivals[arrivals.size() / 2], " ms", "at most 50 ms");
  printFigure("to the first frame, worst scene", arrivals.back(), " ms", "at most 100 ms");
}

void measureWholeGame(SdlGraphics& graphics) {
  const PlaythroughCost cost = measurePlaythroughs(kPlaythroughs, graphics);
  printFigure("picture memory at its peak", static_cast<double>(cost.mostPictureMemory) / kMegabyte, " MB",
              "at most 96 MB");
  printFigure("process memory after ten playthroughs against one",
              static_cast<double>(cost.memoryAfterLast) / static_cast<double>(cost.memoryAfterFirst), " times",
              "at most 1.05");
  printFigure("the whole game without drawing, against real time", measureBlindPace(), " times", "at least 200");
}

}  // namespace
}  // namespace dornquill

int main() try {
  engine::SdlGraphics graphics;
  graphics.present({.window = dornquill::kDesignSize, .quads = {}, .overlay = {}});  // opens the view
  dornquill::measureScenes(graphics);
  dornquill::measureWholeGame(graphics);
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "dornquill-benchmark: %s\n", error.what());
  return 1;
}
