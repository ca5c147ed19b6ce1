/*
 * Plays the game in nested loops: playGame goes through the levels, playLevel through a level's
 * scenes, and playScene repeats makeMove until the scene changes or the level is over. makeMove
 * keeps nothing between calls and chooses by what is on the screen and the present scene, so it
 * needs no knowledge of earlier moves. finishStep uses the same moves but stops on the game's own
 * progress record.
 */
#include "tools/walkthrough/Walkthrough.h"

#include <algorithm>
#include <array>

#include "common/Announce.h"
#include "common/GameState.h"
#include "common/TopBarScene.h"
#include "tools/walkthrough/Hints.h"
#include "tools/walkthrough/Menus.h"
#include "tools/walkthrough/Story.h"

namespace dornquill {
namespace {

constexpr std::string_view kCloseChecklist = "Injury_Borad_Close.png";
constexpr int kMostMoves = 300;
constexpr double kCelebrationTime = 9;

struct LevelEnd {
  SceneId scene;
  std::string_view lastSound;  ///< how its name begins
};

constexpr std::string_view kPatientsThanks = "WOW ";

constexpr auto kLevelEnds = std::to_array<LevelEnd>({
    {SceneId::phase1Eye_view2, kPatientsThanks},
    {SceneId::Phase2_Face, kPatientsThanks},
    {SceneId::PS_File_2, kPatientsThanks},
    {SceneId::Phase4_Nose4, kPatientsThanks},
    {SceneId::BeforeAfterGirlView, "Finish Particle.mp3"},
});

}  // namespace

void makeMove(Player& player) {
  // Comes before the choice by scene, so an open checklist is closed whatever scene it lies over.
  if (see(kCloseChecklist)) return player.tapOn(kCloseChecklist);
  switch (player.scene()) {
    case SceneId::SplashScreen: return player.wait(1);
    case SceneId::Main_Screen: return pressPlay(player);
    case SceneId::Level_Screen: return tapShownCard(player);
    case SceneId::Sub_Level_Screen: return tapStoryPicture(player);
    case SceneId::Popup_Conversion:
    case SceneId::after_converstion:
    case SceneId::BeforeAfterGirlView: return listenToEnd(player);
    case SceneId::ConversationView: return askForNextLine(player);
    case SceneId::Doctor_Screen: return tapAnywhere(player);
    default: return followHints(player);
  }
}

bool finishStep(Player& player, int step) {
  const auto isFinished = [step] { return gameState.progress.of(gameState.Runnnig_View).at(step); };
  // The wait comes before the move, so a step that is already finished costs none.
  for (int move = 0; move < 100 && !player.waitUntil(isFinished, 4); ++move) makeMove(player);
  return isFinished();
}

bool isLevelOver(const Player& player) {
  const auto* end = std::ranges::find(kLevelEnds, player.scene(), &LevelEnd::scene);
  if (end == kLevelEnds.end()) return false;
  const std::string report = std::string(kScreenPrefix).append(nameOf(end->scene));
  // Searches from the newest event back for the latest arrival, as only sounds from then on count.
  // Four levels share the beginning "WOW ", so thanks heard in an earlier level would otherwise
  // end this one too soon.
  const auto arrival = std::find_if(player.events().rbegin(), player.events().rend(),
                                    [&](const GameEvent& event) { return event.subject == report; });
  return std::ranges::any_of(player.subjects("sound", arrival->time),
                             [&](const std::string& sound) { return sound.starts_with(end->lastSound); });
}

bool playScene(Player& player) {
  const SceneId scene = player.scene();
  for (int move = 0; move < kMostMoves; ++move) {
    // Input has to be back before the scene is compared, so no move is made while the game takes
    // none.
    if (!player.waitUntil([&] { return player.takesInput(); })) return false;
    if (player.scene() != scene || isLevelOver(player)) return true;
    makeMove(player);
  }
  return false;
}

bool playLevel(Player& player) {
  while (!isLevelOver(player)) {
    if (!playScene(player)) return false;
  }
  player.pose();
  player.wait(kCelebrationTime);
  return true;
}

bool playGame(Player& player, const std::function<void()>& afterEachLevel) {
  while (player.scene() != SceneId::Level_Screen) {
    if (!playScene(player)) return false;
  }
  for (int level = kEyeView; level <= kStoryView; ++level) {
    if (!chooseLevel(player, level) || !playLevel(player)) return false;
    // Runs after the celebration but before the level button is tapped; an empty function is
    // skipped.
    if (afterEachLevel) afterEachLevel();
    player.tapOn(kLevelButtonPicture);
    if (!player.waitForScene(SceneId::Level_Screen)) return false;
  }
  return true;
}

}  // namespace dornquill
