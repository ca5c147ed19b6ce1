/*
 * Tries the ways out of the treatment and story scenes: the top bar's buttons, the back key and,
 * where a scene hears them, other keys. The table kExits says for a scene where each way leads and
 * when it works, and the Navigation tests run every row of it. Arrivals are judged by the recorded
 * "screen" reports, so a scene built twice or by mistake shows up even if the right one is on at
 * the end. The remaining tests take single scenes and check what leaving cuts short and what holds
 * the back key up.
 */
#include <gmock/gmock.h>

#include "common/Announce.h"
#include "story/StoryScene.h"
#include "tools/harness/Player.h"
#include "tools/walkthrough/Hints.h"
#include "tools/walkthrough/Walkthrough.h"

namespace dornquill {
namespace {

using enum SceneId;
using testing::ElementsAre;
using testing::IsEmpty;

// Stands for a key other than back; the scenes marked Any must treat it alike.
constexpr int kOtherKey = 59;

// Which keys a scene hears, and whether from its start or only after its first second.
enum class Keys { BackAfterASecond, BackAtOnce, AnyAfterASecond, AnyAtOnce };
// How a pressed button moves, which also sets the timing: with Pulse the scene changes after 0.5 s
// and is reached at 1.0 s, with Squeeze after 0.4 s and at 1.4 s.
enum class Buttons { Pulse, Squeeze };

// One row of the table. An empty previous, next or skip means that the button must not be on show
// at all, not merely that it does nothing.
struct Exits {
  SceneId scene;
  Buttons buttons;
  std::optional<SceneId> previous;
  std::optional<SceneId> next;
  Keys keys;
  SceneId back = Level_Screen;
  std::optional<SceneId> skip = std::nullopt;

  // The test names are made from this text, so a scene may have one row only.
  friend void PrintTo(const Exits& exits, std::ostream* out) { *out << nameOf(exits.scene); }
};

// The treatments of level five share one row: previous leads to the start of level four, and there
// is no level after it.
constexpr Exits levelFiveTreatment(SceneId scene) {
  return {scene, Buttons::Squeeze, Phase4_Nose1, std::nullopt, Keys::BackAfterASecond};
}

// In a story scene the back key leads onward to the following scene, not to the level selection.
// Skip is given separately because Doctor_Screen has a following scene but no skip button.
constexpr Exits story(SceneId scene, SceneId following, std::optional<SceneId> skip) {
  return {scene, Buttons::Pulse, Phase4_Nose1, std::nullopt, Keys::BackAfterASecond, following, skip};
}

// Previous and next lead to the first scene of the neighbouring level, wherever in a level they
// are pressed: all four nose scenes go back to Phase3_Lips1 and on to Popup_Conversion.
constexpr auto kExits = std::to_array<Exits>({
    {phase1Eyeview1, Buttons::Pulse, std::nullopt, Phase2_Face, Keys::BackAtOnce},
    {phase1Eye_view2, Buttons::Pulse, std::nullopt, Phase2_Face, Keys::AnyAtOnce},
    {Phase2_Face, Buttons::Pulse, phase1Eyeview1, Phase3_Lips1, Keys::AnyAfterASecond},
    {Phase3_Lips1, Buttons::Pulse, Phase2_Face, Phase4_Nose1, Keys::AnyAtOnce},
    {Ps_lips_File, Buttons::Squeeze, Phase2_Face, Phase4_Nose1, Keys::AnyAtOnce},
    {PS_File_2, Buttons::Squeeze, Phase2_Face, Phase4_Nose1, Keys::AnyAtOnce},
    {Phase4_Nose1, Buttons::Pulse, Phase3_Lips1, Popup_Conversion, Keys::AnyAtOnce},
    {Phase4_Nose2, Buttons::Pulse, Phase3_Lips1, Popup_Conversion, Keys::AnyAtOnce},
    {Phase4_Nose3, Buttons::Pulse, Phase3_Lips1, Popup_Conversion, Keys::AnyAtOnce},
    {Phase4_Nose4, Buttons::Pulse, Phase3_Lips1, Popup_Conversion, Keys::AnyAtOnce},
    story(Popup_Conversion, ConversationView, ConversationView),
    story(ConversationView, after_converstion, after_converstion),
    story(after_converstion, Doctor_Screen, Doctor_Screen),
    story(Doctor_Screen, FatGirlSurgeryView, std::nullopt),
    levelFiveTreatment(FatGirlSurgeryView),
    levelFiveTreatment(FatGirlSurgeryViewPart2),
    levelFiveTreatment(FatGirlSurgeryViewPart3),
    levelFiveTreatment(FatGirlSurgeryViewPart4),
    levelFiveTreatment(FatGirlSurgeryViewPart5),
    levelFiveTreatment(FatGirlSurgeryViewPart6),
    levelFiveTreatment(FatGirlSurgeryViewPart7),
    levelFiveTreatment(FaceSurgeryView),
    levelFiveTreatment(BeforeAfterGirlView),
});

/// The scenes that have been built from a time on.
std::vector<SceneId> scenesBuilt(const Player& player, double since) {
  // Takes the prefix off each report, so "Dornquill : Main_Screen" gives Main_Screen, and passes
  // over a rest that names no scene. A report must be at least as long as the prefix, or substr
  // throws.
  std::vector<SceneId> scenes;
  for (const std::string& report : player.subjects("screen", since)) {
    if (const auto scene = sceneNamed(report.substr(kScreenPrefix.size()))) scenes.push_back(*scene);
  }
  return scenes;
}

class Navigation : public testing::TestWithParam<Exits> {};

TEST_P(Navigation, EachTopBarButtonLeadsToItsSceneOnceHoweverOftenItIsPressed) {
  const Exits& exits = GetParam();
  // A fresh game for each of the four buttons, since a press that works ends the scene.
  for (const auto& [button, target] : {std::pair(kLevelButtonPicture, std::optional(Level_Screen)),
                                       {kPrevButtonPicture, exits.previous},
                                       {kNextButtonPicture, exits.next},
                                       {kSkipButtonPicture, exits.skip}}) {
    SCOPED_TRACE(button);
    Player player(exits.scene);
    player.wait(0.5);
    ASSERT_EQ(see(button).has_value(), target.has_value());
    if (!target) continue;

    const double pressed = player.time();
    // Three presses in a row, of which the first alone may count. The level button and the back
    // key would lead elsewhere, so a late press that got through would show as a second scene.
    player.tapOn(button);
    player.tapOn(kLevelButtonPicture);
    player.key(kKeyBack);
    ASSERT_TRUE(player.waitUntil([&player, scene = *target] { return player.scene() == scene; }));
    // The new scene is current some time before waitForScene accepts it, so the two moments are
    // measured apart: 0.5 and 1.0 s for Pulse, 0.4 and 1.4 s for Squeeze.
    EXPECT_NEAR(player.time() - pressed, exits.buttons == Buttons::Pulse ? 0.5 : 0.4, 0.03);
    ASSERT_TRUE(player.waitForScene(*target));
    EXPECT_NEAR(player.time() - pressed, exits.buttons == Buttons::Pulse ? 1.0 : 1.4, 0.05);
    EXPECT_THAT(scenesBuilt(player, pressed), ElementsAre(*target));
  }
}

// Three tries, each in a new game: back at 0.5 s works only in the AtOnce scenes, another key at
// 4.5 s only in the Any scenes, and back at 4.5 s in all. For Phase2_Face, marked AnyAfterASecond,
// that makes no, yes, yes.
TEST_P(Navigation, TheKeysThatTheSceneHearsLeadBack) {
  const Exits& exits = GetParam();
  const bool atOnce = exits.keys == Keys::BackAtOnce || exits.keys == Keys::AnyAtOnce;
  const bool anyKey = exits.keys == Keys::AnyAtOnce || exits.keys == Keys::AnyAfterASecond;
  for (const auto& [wait, key, heard] :
       {std::tuple(0.5, kKeyBack, atOnce), {4.5, kOtherKey, anyKey}, {4.5, kKeyBack, true}}) {
    SCOPED_TRACE(testing::Message() << "key " << key << " after " << wait << " s");
    Player player(exits.scene);
    player.wait(wait);
    player.key(key);
    player.key(key);
    // Checked with no wait after the presses, so the key itself must build the scene; two presses
    // may build no more than one.
    EXPECT_EQ(scenesBuilt(player, wait), heard ? std::vector{exits.back} : std::vector<SceneId>{});
    // An unheard key must leave the old scene running, which the same call confirms.
    EXPECT_TRUE(player.waitForScene(heard ? exits.back : exits.scene, 1.1));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, Navigation, testing::ValuesIn(kExits), testing::PrintToStringParamName());

/// Whether the last playing of a sound was stopped, alone or with all others, before a scene was built.
bool wasCutBefore(const Player& player, std::string_view sound, SceneId next) {
  // The search from the back finds the last start of the sound, and base() turns it into the
  // position just after that event. From there the range runs to the report of the next scene, or
  // to the end if there is none. A stop outside this range, such as one for an earlier playing,
  // does not count.
  const std::vector<GameEvent>& events = player.events();
  const auto started = std::ranges::find_if(events.rbegin(), events.rend(), [sound](const GameEvent& event) {
                         return event.kind == "sound" && event.subject == sound;
                       }).base();
  const auto built = std::ranges::find(started, events.end(), std::string(kScreenPrefix) + std::string(nameOf(next)),
                                       &GameEvent::subject);
  return std::ranges::any_of(started, built, [sound](const GameEvent& event) {
    return event.kind == "stop" && (event.subject == "all" || event.subject == sound);
  });
}

TEST(Leaving, AVoiceEndsWithTheSceneThatATopBarButtonOrTheBackKeyLeaves) {
  struct Case {
    SceneId scene;
    std::string_view voice;
    std::optional<std::string_view> button;  ///< or else the back key
    SceneId next;
  };
  // Each voice lasts well beyond the press, which comes a second after the scene was built and after the voice began.
  for (const auto& [scene, voice, button, next] : {
           Case{phase1Eyeview1, "NEED TO DO A PLASTIC SURGERY.mp3", kLevelButtonPicture, Level_Screen},
           {phase1Eyeview1, "NEED TO DO A PLASTIC SURGERY.mp3", std::nullopt, Level_Screen},
           {ConversationView, "Hey!.mp3", kSkipButtonPicture, after_converstion},
           {ConversationView, "Hey!.mp3", std::nullopt, after_converstion},
           {Doctor_Screen, "click anywhere to continue.mp3", std::nullopt, FatGirlSurgeryView},
           {FatGirlSurgeryView, "let's do the surgery.mp3", kLevelButtonPicture, Level_Screen},
           {FatGirlSurgeryView, "let's do the surgery.mp3", std::nullopt, Level_Screen},
           {FatGirlSurgeryViewPart7, "tap on the bandage to remove it.mp3", kPrevButtonPicture, Phase4_Nose1},
           {FatGirlSurgeryViewPart7, "tap on the bandage to remove it.mp3", std::nullopt, Level_Screen},
       }) {
    SCOPED_TRACE(testing::Message() << nameOf(scene) << ", " << button.value_or("the back key"));
    Player player(scene);
    ASSERT_TRUE(player.waitUntil([&player, line = voice] { return player.timesHeard(line) == 1; }, 2));
    // Brings the clock to 1.1 s, past the second in which some scenes ignore the back key. A voice
    // first heard at 0.3 s gives a wait of 0.8 s; one heard at 1.5 s gives the minimum of 0.1 s.
    player.wait(std::max(0.1, 1.1 - player.time()));
    if (button) {
      player.tapOn(*button);
    } else {
      player.key(kKeyBack);
    }
    ASSERT_TRUE(player.waitForScene(next, 2.5));
    EXPECT_TRUE(wasCutBefore(player, voice, next));
  }
}

TEST(Leaving, TheBackKeyDropsALineThatTheSceneWasStillToSpeak) {
  // The lip cries out 1.4 s after the injection; the back key comes in between.
  Player player(Ps_lips_File);
  // Ends with the syringe filled and lying at the lip, so that one tap sets off the injection.
  ASSERT_TRUE(finishStep(player, 2)) << "the syringe lies at the cut";
  ASSERT_EQ(player.timesHeard("injection.mp3"), 1) << "the filling only";
  player.wait(0.5);
  player.tap(inWindow({272, 561}));  // where the syringe lies
  ASSERT_EQ(player.timesHeard("injection.mp3"), 2);
  player.wait(0.5);
  const double pressed = player.time();
  player.key(kKeyBack);
  // Runs past the 1.4 s at which the cry was due, so its absence shows that it was dropped and not
  // merely late.
  player.wait(2);
  EXPECT_EQ(player.timesHeard("AW THAT'S PAINFUL .mp3"), 0);
  EXPECT_THAT(scenesBuilt(player, pressed), ElementsAre(Level_Screen));
}

// The first back key falls 0.5 s into the line and the second about 0.1 s before its end: 0.5 +
// 1.57 - 0.6 = 1.47 s for the swab. By the last one the line has been over for about 1.4 s, and
// the key works at once.
TEST(BackKey, WaitsForTheVoiceLineThatHoldsTheGuardInTheTummyScenes) {
  constexpr double kCottonSwabLine = 1.57;
  constexpr double kInjectionLine = 1.93;
  for (const auto& [scene, tool, line] : {std::tuple(FatGirlSurgeryView, "ph5_tool_use1.png", kCottonSwabLine),
                                          {FatGirlSurgeryViewPart2, "ph5_tool_use4.png", kInjectionLine}}) {
    SCOPED_TRACE(nameOf(scene));
    Player player(scene);
    // In this scene the tools do not come in until the area that the hinting hand points at has
    // been tapped.
    if (scene == FatGirlSurgeryViewPart2) {
      player.wait(1.5);
      player.tap(watchHints(player).tappingHand.value());  // on the upper area, whose tools then come in
    }
    ASSERT_TRUE(player.waitUntil([picture = tool] { return see(picture).has_value(); }, 3));
    player.wait(1);
    const double picked = player.time();
    player.tapOn(tool);
    player.wait(0.5);
    player.key(kKeyBack);
    player.wait(line - 0.6);
    player.key(kKeyBack);
    player.wait(1.5);
    EXPECT_THAT(scenesBuilt(player, picked), IsEmpty()) << "a key in the line is dropped, not kept for later";
    player.key(kKeyBack);
    EXPECT_THAT(scenesBuilt(player, picked), ElementsAre(Level_Screen));
  }
}

// The key that closes the checklist starts a pause: another at 0.4 s is dropped, and one at 0.5 s
// leaves the scene. The listed scenes differ in the keys they hear, but not in this.
TEST(BackKey, FirstClosesTheChecklistAndThenWaitsHalfASecond) {
  for (const SceneId scene : {phase1Eyeview1, Phase2_Face, PS_File_2, Phase4_Nose3, FatGirlSurgeryViewPart4}) {
    SCOPED_TRACE(nameOf(scene));
    Player player(scene);
    player.wait(5);
    player.tapOn("Injury_Small_Borad.png");
    player.wait(0.5);
    ASSERT_TRUE(see("Injury_Borad_Close.png"));

    player.key(kKeyBack);
    EXPECT_FALSE(see("Injury_Borad_Close.png"));
    player.wait(0.4);
    player.key(kKeyBack);
    // Counted from the first second on, which leaves out the report of the scene's own building.
    EXPECT_THAT(scenesBuilt(player, 1), IsEmpty());
    player.wait(0.1);
    player.key(kKeyBack);
    EXPECT_EQ(player.scene(), Level_Screen);
  }
}

}  // namespace
}  // namespace dornquill
