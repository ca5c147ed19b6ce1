// Measures every scene and the whole game, and prints the figures as Markdown.

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/StandardStreams.h"
#include "engine/sdl/SdlAudio.h"
#include "tools/benchmark/Measurements.h"
#include "tools/harness/HeadlessGame.h"
#include "tools/harness/Usage.h"

namespace dornquill {
namespace {

constexpr double kMilliseconds = 1000;
// Turns seconds into a percentage of a 1/60 s frame: 0.0001 s * 6000 = 0.6 %.
constexpr double kPercentOfFrame = 100 * 60;
constexpr double kMegabyte = 1e6;
// The label "after ten playthroughs" in measureWholeGame spells this number out, so the two must
// change together.
constexpr int kPlaythroughs = 10;

const Usage usage{.program = "dornquill-benchmark",
                  .text = R"(usage: dornquill-benchmark [--scene-changes]
Measures every scene and the whole game, which takes a few minutes, and prints the figures as Markdown.
With --scene-changes, it measures only the whole game as a player gets it.
)",
                  .options = {"--scene-changes"}};

/// Thrown once standard output is lost, which is said at exit.
struct OutputLost {};

/// Sends what has been printed on its way: a run of minutes stops at the first write that fails, not at its end.
void sendPrinted() {
  if (!engine::flushStandardOutput()) throw OutputLost();
}

/// The most that the drawn game held, for the figure of the playthroughs.
std::size_t mostPictureMemory = 0;

/// The table of figures, printed last.
std::string figures = "| figure | measured | target |\n|---|--:|---|\n";

// Adds a row to `figures` and prints nothing itself, so the summary can follow the tables that are
// printed along the way. The unit brings its own leading space, as in " ms", and is empty for a
// plain count. A row has to fit in 255 characters, its line break included.
void printFigure(const char* figure, double measured, const char* unit, const char* target, int decimals = 2) {
  std::array<char, 256> row{};
  std::snprintf(row.data(), row.size(), "| %s | %.*f%s | %s |\n", figure, decimals, measured, unit, target);
  figures += row.data();
}

void measureScenes(SdlGraphics& graphics) {
  std::puts("| scene | frame, ms | bare SDL, ms | ratio | own work, % of 1/60 s | first frame, ms |");
  std::puts("|---|--:|--:|--:|--:|--:|");
  sendPrinted();
  BareSdl bare(ViewSettings{}.size, DORNQUILL_DATA_DIR "/Qorv");
  std::vector<double> ratios;
  std::vector<double> ownWork;
  std::vector<double> arrivals;
  // Counting works because the scene ids run from 0 without gaps up to kSceneCount.
  for (int number = 0; number < kSceneCount; ++number) {
    const auto scene = static_cast<SceneId>(number);
    const FrameCost frame = measureFrame(scene, graphics, bare);
    ratios.push_back(frame.whole / frame.bare);
    ownWork.push_back(measureOwnWork(scene) * kPercentOfFrame);
    arrivals.push_back(measureArrival(scene, graphics) * kMilliseconds);
    std::printf("| `%s` | %.2f | %.2f | %.2f | %.2f | %.0f |\n", std::string(nameOf(scene)).c_str(),
                frame.whole * kMilliseconds, frame.bare * kMilliseconds, ratios.back(), ownWork.back(),
                arrivals.back());
    sendPrinted();
  }

  // Sorting serves both figures on arrivals below: the median is read from the middle and the
  // worst from the end. The table's rows are already printed by now, so they keep the order of the
  // scenes.
  std::ranges::sort(arrivals);
  printFigure("a whole frame against bare SDL, worst scene", std::ranges::max(ratios), " times", "at most 1.15");
  printFigure("own work in a frame, 99th percentile, worst scene", std::ranges::max(ownWork), " %", "at most 2 %");
  // With 5 scenes this takes index 2, the true middle; with 6 it takes index 3, the upper of the
  // two middle ones.
  printFigure("to the first frame, median scene", arrivals[arrivals.size() / 2], " ms", "at most 50 ms");
  printFigure("to the first frame, worst scene", arrivals.back(), " ms", "at most 100 ms");
}

void measureSceneChanges(SdlGraphics& graphics) {
  // Sound goes through the real mixer, to a device that plays nothing.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // SDL reads the driver's name from the environment when its audio starts, so the variable has to
  // be set before this call.
  const std::unique_ptr<AudioDevice> speaker = openSdlAudio();
  std::puts("\n| scene change to | first frame, ms | worst frame, ms | frames over 1/60 s |\n|---|--:|--:|--:|");
  sendPrinted();
  const DrawnGameCost drawn = measureDrawnGame(graphics, *speaker);
  for (const SceneChange& change : drawn.changes) {
    std::printf("| `%s` | %.2f | %.2f | %d |\n", change.scene.c_str(), change.firstFrame * kMilliseconds,
                change.worstFrame * kMilliseconds, change.framesOver);
  }
  std::printf("\nThe median frame of the whole game: %.2f ms; picture memory at its peak: %.2f MB.\n",
              drawn.medianFrame * kMilliseconds, static_cast<double>(drawn.mostPictureMemory) / kMegabyte);
  sendPrinted();
  // The count is printed with no decimals, as "0" and not "0.00".
  printFigure("frames over 1/60 s at a scene change, whole game", drawn.framesOver, "", "at most 0", 0);
  printFigure("worst frame at a scene change against the median frame", drawn.worstFrame / drawn.medianFrame, " times",
              "at most 10 times");
  // Kept for measureWholeGame, which has to run after this function to take the drawn game's peak
  // into account.
  mostPictureMemory = drawn.mostPictureMemory;
}

void measureWholeGame(SdlGraphics& graphics) {
  const PlaythroughCost cost = measurePlaythroughs(kPlaythroughs, graphics);
  // The peak is the larger of two runs: the playthroughs just measured and the drawn game before
  // them.
  printFigure("picture memory at its peak",
              static_cast<double>(std::max(cost.mostPictureMemory, mostPictureMemory)) / kMegabyte, " MB",
              "at most 96 MB");
  // Both sizes become double before the division; as whole numbers, a growth of 1.04 times would
  // come out as 1.
  printFigure("process memory after ten playthroughs against one",
              static_cast<double>(cost.memoryAfterLast) / static_cast<double>(cost.memoryAfterFirst), " times",
              "at most 1.05");
  printFigure("the whole game without drawing, against real time", measureBlindPace(), " times", "at least 200");
}

}  // namespace
}  // namespace dornquill

int main(int argc, char** argv) try {
  using dornquill::usage;
  engine::guardStandardStreams(usage.program);
  if (const std::optional<int> status = usage.answer({argv + 1, argv + argc})) return *status;
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  // Usage::answer refuses only unknown options, so a plain word such as "scenes", or a negative
  // number, gets as far as this loop and is refused here.
  for (const std::string_view word : arguments) {
    if (word != "--scene-changes") return usage.refuse("unexpected \"" + std::string(word) + "\"");
  }
  // Every word left is "--scene-changes", so having any argument at all means that it was given,
  // and repeating it changes nothing.
  const bool onlySceneChanges = !arguments.empty();
  engine::SdlGraphics graphics;
  graphics.present({.window = dornquill::kDesignSize, .quads = {}, .overlay = {}});  // opens the view
  if (!onlySceneChanges) dornquill::measureScenes(graphics);
  dornquill::measureSceneChanges(graphics);
  if (!onlySceneChanges) dornquill::measureWholeGame(graphics);
  // The summary comes after all the tables; with --scene-changes it holds just the two rows that
  // measureSceneChanges adds.
  std::printf("\n%s", dornquill::figures.c_str());
  return 0;
} catch (const dornquill::OutputLost&) {
  // OutputLost does not derive from std::exception, so it needs a handler of its own, which adds
  // no message.
  return 1;
} catch (const std::exception& error) {
  // Errors go to standard error, which keeps them out of Markdown that is redirected to a file.
  std::fprintf(stderr, "dornquill-benchmark: %s\n", error.what());
  return 1;
}
