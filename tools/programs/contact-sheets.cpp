// Plays scenes by their hints and writes a picture of every step, for a review of the art; and one of each hint that
// comes back after an interruption.

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <set>

#include "engine/core/StandardStreams.h"
#include "engine/sdl/SdlGraphics.h"
#include "tools/harness/Usage.h"
#include "tools/sheets/ContactSheet.h"
#include "tools/walkthrough/Hints.h"
#include "tools/walkthrough/Waits.h"
#include "tools/walkthrough/Walkthrough.h"
#include "widgets/HintAnimation.h"
#include "widgets/Injury_Board.h"

namespace dornquill {
namespace {

constexpr std::string_view kChecklists = "checklists";
constexpr std::string_view kWaits = "waits";
/// How long a hint may take to come back to its tool, after it has been watched.
constexpr double kHintShowsAgain = 3;
constexpr float kFingerGrid = 60;

/// Tells one step from another: what is shown, and roughly where the finger is.
std::multiset<std::string> lookOfStep(const Player& player) {
  std::multiset<std::string> look;
  for (const Seen& seen : seeAll()) {
    if (seen.name.starts_with("particle-")) continue;
    const bool isDimmed = seen.opacity < kOpaque && seen.name != kHandPicture;  // the hand blinks
    look.insert(seen.name + (isDimmed ? " dimmed" : ""));
  }
  if (const std::optional<Vec2> finger = player.finger()) {
    look.insert(std::to_string(std::lround(finger->x / kFingerGrid)) + " " +
                std::to_string(std::lround(finger->y / kFingerGrid)));
  }
  return look;
}

bool shootScene(SceneId scene, ContactSheet& sheet, Graphics& graphics) {
  Player player({.scene = scene, .graphics = &graphics});
  std::set<std::multiset<std::string>> shown;
  player.onPose = [&] {
    if (player.scene() == scene && shown.insert(lookOfStep(player)).second) sheet.addShot(player);
  };
  // What plays by itself while the input is locked is a step, too.
  int lockedFrames = 0;
  player.onFrame = [&] {
    lockedFrames = player.takesInput() ? 0 : lockedFrames + 1;
    if (lockedFrames == 45) player.pose();
  };

  player.pose();
  const bool finished = playScene(player);
  for (int second = 0; second < 7; ++second) {
    player.pose();
    player.wait(1);
  }
  return finished;
}

/// Each view's checklist, open and with every step ticked.
void shootChecklists(ContactSheet& sheet, Graphics& graphics) {
  Player player({.scene = SceneId::Level_Screen, .graphics = &graphics});
  for (int view = kEyeView; view <= kBandageView; ++view) {
    gameState.Runnnig_View = static_cast<View>(view);
    gameState.progress.of(gameState.Runnnig_View).fill(true);
    std::unique_ptr<Scene> scene = Scene::create();
    scene->addChild(Injury_Board::create())->setScaleY(kSceneSqueeze);
    director().replaceScene(std::move(scene));
    player.waitFrame();
    player.tapOn("Injury_Small_Borad.png");
    player.wait(4);
    sheet.addShot(player);
  }
}

/// How much wider than at its narrowest a pulsing tool is when its picture is taken.
constexpr float kPulseShown = 1.08f;

/// Whether a tool that shows the way by its pulse alone pulses with no hand drawn, and is near its widest now.
bool isPulseAtTool(const Wait& wait, float& narrowest) {
  const std::optional<Seen> tool = see(wait.picture);
  if (!tool || see(kHandPicture)) return false;
  narrowest = std::min(narrowest, tool->box.width);
  return tool->box.width >= narrowest * kPulseShown;
}

/// Whether the hint that a wait shows is drawn in full now, on its tool or, for a turned hand, beside it.
bool isHintAtTool(const Wait& wait) {
  const std::string_view hint = wait.shows == Shows::ArrowAtIt ? kArrowPicture : kHandPicture;
  const std::optional<Seen> tool = see(wait.picture);
  const std::vector<Seen> copies = seeAll(hint);
  if (!tool || std::ranges::none_of(copies, [](const Seen& seen) { return seen.opacity == kOpaque; })) return false;
  return std::ranges::any_of(hintedPlaces(), [&](Vec2 place) {
    return wait.shows == Shows::HandAtIt ? distanceToBox(place, tool->box) < kBeside : tool->box.contains(place);
  });
}

/// Each place where a step waits after an interruption, reached by its touches and once its hint has come back. False
/// if one was not reached or shows no hint.
bool shootWaits(ContactSheet& sheet, Graphics& graphics) {
  bool allShown = true;
  for (const Wait& wait : waits()) {
    Player player({.scene = wait.scene, .graphics = &graphics});
    player.wait(kPopInTime);
    try {
      wait.reach(player);
    } catch (const std::exception& error) {
      std::cerr << wait.name << " was not reached: " << error.what() << '\n';
      allShown = false;
    }
    const Hints hints = watchHints(player);
    float narrowest = std::numeric_limits<float>::max();
    const bool pulsesAlone = wait.shows == Shows::PulsesAlone;
    const auto isShown = [&] { return pulsesAlone ? isPulseAtTool(wait, narrowest) : isHintAtTool(wait); };
    const bool isItsPulse = !pulsesAlone || (hints.pulsing && hints.pulsing->name == wait.picture);
    if (!isItsPulse || !player.waitUntil(isShown, kHintShowsAgain)) {
      std::cerr << wait.name << " shows no hint at its tool\n";
      allShown = false;
    }
    sheet.addShot(player);
    std::cout << sheet.lastShot() << ' ' << wait.name << '\n';
  }
  return allShown;
}

/// Each name is a scene class's, or one of the two above.
int writeSheets(const std::filesystem::path& folder, const std::vector<std::string>& names) {
  SdlGraphics graphics;
  int status = 0;
  for (const std::string& name : names) {
    const std::optional<SceneId> scene = sceneNamed(name);
    ContactSheet sheet(folder, name);
    if (name == kChecklists) {
      shootChecklists(sheet, graphics);
    } else if (name == kWaits) {
      if (!shootWaits(sheet, graphics)) status = 1;
    } else if (!shootScene(*scene, sheet, graphics)) {
      std::cerr << name << " did not end\n";
      status = 1;
    }
    sheet.writePages(graphics);
  }
  return status;
}

}  // namespace
}  // namespace dornquill

int main(int argc, char** argv) try {
  using namespace dornquill;
  const Usage usage{.program = "dornquill-contact-sheets",
                    .text = "usage: dornquill-contact-sheets FOLDER [CLASS... | checklists | waits]\n"};
  engine::guardStandardStreams(usage.program);
  if (const std::optional<int> status = usage.answer({argv + 1, argv + argc})) return *status;
  if (argc < 2) return usage.refuse("a folder is needed");
  if (*argv[1] == '\0') return usage.refuse("the folder's name is empty");
  std::vector<std::string> names(argv + 2, argv + argc);
  for (const std::string& name : names) {
    if (!sceneNamed(name) && name != kChecklists && name != kWaits) {
      return usage.refuse("unknown scene class \"" + name + "\"");
    }
  }
  if (names.empty()) {
    for (int id = 0; id < kSceneCount; ++id) names.emplace_back(nameOf(static_cast<SceneId>(id)));
    names.emplace_back(kChecklists);
    names.emplace_back(kWaits);
  }
  return writeSheets(argv[1], names);
} catch (const std::exception& error) {
  std::cerr << "dornquill-contact-sheets: " << error.what() << '\n';
  return 1;
}
