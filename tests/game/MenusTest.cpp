/*
 * Plays the menus by finger and back key, from the splash through the title, the level selection
 * and the story picture to the first scene of a level. A Player runs the game for the seconds it
 * is told to wait, and the tests then look at the scene reached, the pictures in sight and the
 * recorded subjects of one kind, such as "java" or "sound", often from a start time on. Many waits
 * lie just before or just after a limit, so a changed duration can empty a check of its meaning.
 * The Sharing tests also render to real pixels and compare whole picture files.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "common/Helpers.h"
#include "engine/recording/TempFolder.h"
#include "engine/sdl/SdlGraphics.h"
#include "tools/walkthrough/Menus.h"
#include "tools/walkthrough/Walkthrough.h"

namespace dornquill {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// In level order, so level n opens with the entry at n - 1; level 3, for example, opens with
// Phase3_Lips1.
constexpr auto kFirstScenes = std::to_array({SceneId::phase1Eyeview1, SceneId::Phase2_Face, SceneId::Phase3_Lips1,
                                             SceneId::Phase4_Nose1, SceneId::Popup_Conversion});
constexpr std::string_view kPlay = "mainscreen_play.png";
constexpr std::string_view kShare = "setting_share.png";
constexpr std::string_view kHome = "SettingHome.png";
constexpr std::string_view kPrev = "LV_Prev.png";
constexpr std::string_view kNext = "LV_Next.png";
constexpr Vec2 kSurgeonsFace = inWindow({355, 500});
constexpr Vec2 kCardCentre = inWindow({384, 552});
// Seconds to wait before the title's pictures are looked up or tapped; earlier they may still be
// on their way in.
constexpr double kTitleEntrance = 3;
/// From the end of the title's entrance to a moment when none of the small buttons pulses.
constexpr double kBetweenPulses = 0.5;

/// The cards in sight, and the arrows that are not greyed.
std::vector<std::string> carousel() {
  // Cards begin with "lv_" and arrows with "LV_", so the case of the prefix tells them apart. The
  // opacity must equal kOpaque exactly, which leaves out a greyed arrow and a card that is still
  // fading. Names keep the order of seeAll(), and the callers rely on it: card, then previous
  // arrow, then next arrow.
  std::vector<std::string> names;
  for (const Seen& seen : seeAll()) {
    if ((seen.name.starts_with("lv_") || seen.name.starts_with("LV_")) && seen.opacity == kOpaque) {
      names.push_back(seen.name);
    }
  }
  return names;
}

// The 1.1 s outlast the second that a card takes to turn, so the next tap finds the carousel at
// rest.
void tapAndWait(Player& player, std::string_view picture) {
  player.tapOn(picture);
  player.wait(1.1);
}

// The two opening calls of playScene pass the splash and the title. The levels come out of order,
// so a card or story picture left over from the round before would not match, and the way back
// alternates: levels 3, 5 and 4 are left by the buttons, 1 and 2 by the back key.
TEST(Menus, LeadFromTheSplashIntoEveryLevelAndBackToItsCardAndToTheTitle) {
  Player player(GameOptions{});
  ASSERT_TRUE(playScene(player));
  ASSERT_TRUE(playScene(player));
  for (bool byKey = false; const int level : {3, 1, 5, 2, 4}) {
    SCOPED_TRACE(testing::Message() << "level " << level << (byKey ? " by the back key" : " by the buttons"));
    ASSERT_TRUE(chooseLevel(player, level));
    EXPECT_TRUE(see(numbered("srory_bg_%d.png", level)));
    ASSERT_TRUE(playScene(player));
    ASSERT_EQ(player.scene(), kFirstScenes.at(level - 1));

    // Phase2_Face, where level 2 begins, does not hear the back key in its first second, so the
    // wait has to be longer than that.
    player.wait(2);
    byKey ? player.key(kKeyBack) : player.tapOn("SettingLevel.png");
    ASSERT_TRUE(player.waitForScene(SceneId::Level_Screen));
    EXPECT_THAT(carousel(), Contains(numbered("lv_%d.png", level)));

    // The level selection drops a back key that comes too soon after it opens.
    player.wait(1.1);
    byKey ? player.key(kKeyBack) : player.tapOn(kHome);
    ASSERT_TRUE(player.waitForScene(SceneId::Main_Screen));
    ASSERT_TRUE(playScene(player));
    // Going home forgets the card: the selection opens at the first one again, with the previous
    // arrow greyed.
    EXPECT_THAT(carousel(), ElementsAre("lv_1.png", kNext));
    byKey = !byKey;
  }
  // Checked once at the end, so it covers the pictures and sounds of the whole round trip through
  // five levels.
  EXPECT_THAT(player.subjects("missing"), IsEmpty());
}

// The start is taken after 0.4 s, which leaves the earlier reports out of the "java" list. The
// back key at about 0.9 s adds nothing to it. The same key a second later does count, while the
// neighbouring key code sent just before it must not add an entry of its own.
TEST(TitleScreen, TellsTheJavaSideOfItsArrivalAndOfTheBackKey) {
  Player player(GameOptions{});
  player.wait(0.4);
  const double start = player.time();
  player.wait(0.5);
  player.key(kKeyBack);  // too early
  EXPECT_THAT(player.subjects("java", start), ElementsAre("hideMore", "mainScreenFalse"));
  player.wait(1);
  player.key(kKeyBack + 1);
  player.key(kKeyBack);
  EXPECT_THAT(player.subjects("java", start),
              ElementsAre("hideMore", "mainScreenFalse", "mainScreenTrue", "showMore", "getInstance"));
  EXPECT_THAT(player.subjects("music"), ElementsAre("main screen.mp3"));
  EXPECT_THAT(player.subjects("sound"), ElementsAre("dornquill.mp3"));
  EXPECT_EQ(player.scene(), SceneId::Main_Screen);
}

// The first tap goes to a bare point because the play button cannot be looked up before it shows.
// Later two taps come in a row: one press accounts for both sounds, whose names differ in case
// alone, so a second press that counted would lengthen the list.
TEST(TitleScreen, PlayAnswersOnlyOnceItShowsAndOnlyOnce) {
  Player player(SceneId::Main_Screen);
  player.tap(inWindow({402, 108}));
  player.wait(kTitleEntrance);
  ASSERT_EQ(player.scene(), SceneId::Main_Screen);

  const double start = player.time();
  player.tapOn(kPlay);
  player.tapOn(kPlay);
  ASSERT_TRUE(player.waitForScene(SceneId::Level_Screen));
  EXPECT_NEAR(player.time() - start, 0.6, 0.05);
  EXPECT_THAT(player.subjects("sound", start), ElementsAre("particle 1.mp3", "PARTICLE 1.mp3"));
}

// Title and surgeon share a guard, but not evenly. The title's line silences both at 1.7 s and has
// let go by 2.0 s. The surgeon's cry does not hold the title back, which answers at once. After
// that second title line the silence is longer: at 4.6 s neither the surgeon nor the sound button
// answers, and at about 4.9 s the button does.
TEST(TitleScreen, TheTitleAndTheSurgeonAreHeardOut) {
  Player player(SceneId::Main_Screen);
  const auto answerTo = [&](Vec2 point) {
    player.waitFrame();
    // A hair past the present frame, so that sounds already heard by then are not taken for the
    // answer to this tap.
    const double start = player.time() + 0.001;
    player.tap(point);
    return player.subjects("sound", start);
  };
  player.wait(kTitleEntrance);
  const Vec2 title = see("Android_mainscreen_title.png").value().centre();
  const Vec2 soundButton = see("setting_sound_on.png").value().centre();

  EXPECT_THAT(answerTo(title), ElementsAre("dornquill.mp3"));
  player.wait(1.7);
  EXPECT_THAT(answerTo(title), IsEmpty());
  EXPECT_THAT(answerTo(kSurgeonsFace), IsEmpty());
  player.wait(0.3);
  EXPECT_THAT(answerTo(kSurgeonsFace), ElementsAre("Idle_Oh.mp3"));
  EXPECT_THAT(answerTo(title), ElementsAre("dornquill.mp3"));
  player.wait(4.6);
  EXPECT_THAT(answerTo(kSurgeonsFace), IsEmpty());
  EXPECT_THAT(answerTo(soundButton), IsEmpty());
  player.wait(0.3);
  EXPECT_THAT(answerTo(soundButton), ElementsAre("Other button.mp3"));
}

// The picture shown names the present state: a tap on the "on" picture switches off, and a tap on
// the "off" picture brings both volumes back to 1. Each round has a fresh Player, so the two
// switches are tried apart.
TEST(TitleScreen, ASwitchHoldsAcrossScenesAndTheBackground) {
  struct Switch {
    std::string_view on;
    std::string_view off;
    std::pair<float, float> volumesWhenOff;  ///< music, effects
  };
  for (const Switch& button : {Switch{"setting_sound_on.png", "setting_sound_off.png", {0, 1}},
                               Switch{"setting_micon.png", "setting_micoff.png", {1, 0}}}) {
    SCOPED_TRACE(button.on);
    Player player(SceneId::Main_Screen);
    // Reads the device anew at each call, so it reports what the player would hear and not what
    // the button shows.
    const auto volumes = [&] {
      return std::pair(player.audioDevice().musicVolume, player.audioDevice().effectsVolume);
    };
    player.wait(kTitleEntrance);
    tapAndWait(player, button.on);
    EXPECT_EQ(volumes(), button.volumesWhenOff);

    // Title, level selection and story picture are passed in turn until the first scene of level 2
    // is up; the setting has to survive all three changes.
    ASSERT_TRUE(playScene(player));
    ASSERT_TRUE(chooseLevel(player, 2));
    ASSERT_TRUE(playScene(player));
    ASSERT_TRUE(player.waitForScene(SceneId::Phase2_Face));
    EXPECT_EQ(volumes(), button.volumesWhenOff);
    player.background();
    // In the background both volumes are 0 whatever the switches say. The foreground must then
    // restore the switched state and not simply full volume.
    EXPECT_EQ(volumes(), std::pair(0.0f, 0.0f));
    player.foreground();
    EXPECT_EQ(volumes(), button.volumesWhenOff);

    player.tapOn("SettingLevel.png");
    ASSERT_TRUE(player.waitForScene(SceneId::Level_Screen));
    player.tapOn(kHome);
    player.wait(kTitleEntrance);
    EXPECT_EQ(volumes(), button.volumesWhenOff);
    tapAndWait(player, button.off);
    EXPECT_EQ(volumes(), std::pair(1.0f, 1.0f));
    EXPECT_TRUE(see(button.on));
  }
}

/// The title screen with real pixels, once everything has come in.
class Sharing : public testing::Test {
 protected:
  // Can be called again within a test: emplace destroys the running game before it builds the
  // next, so the second one starts afresh, with the same renderer and folder.
  void arrive() {
    player.emplace(GameOptions{.scene = SceneId::Main_Screen, .graphics = &pixels, .writableFolder = folder.path()});
    player->wait(kTitleEntrance);
  }

  // Renders to a name of its own, so the game's Image_Save.png in the same folder is left alone.
  // The result is the bytes of the file, and two frames count as equal when their files match byte
  // for byte.
  std::string pngOf(const DrawList& frame) {
    const std::string path = folder.path() + "/frame.png";
    pixels.savePicture(frame, kDesignSize, path);
    return readFile(path);
  }

  // The renderer and the folder are declared before the player because it holds a pointer to the
  // one and writes into the other. Members are destroyed in reverse order, so the game ends first.
  SdlGraphics pixels;
  TempFolder folder;
  std::optional<Player> player;
};

// The expected picture is the current draw list without the play button and the "setting_"
// buttons. It must be taken before the press, while the same frame is still on show.
TEST_F(Sharing, SavesTheScreenWithoutItsButtonsAndHandsItOn) {
  arrive();
  DrawList expected = director().draw();
  const auto buttons = std::erase_if(expected.quads, [](const Quad& quad) {
    return quad.texture->name() == kPlay || quad.texture->name().starts_with("setting_");
  });
  // Guards the expectation itself: if a picture were renamed, the filter would leave its button in
  // and the comparison would rest on a wrong frame.
  ASSERT_EQ(buttons, 4);
  const std::string expectedPng = pngOf(expected);

  const double start = player->time();
  player->tapOn(kShare);
  // Compared inside EXPECT_TRUE, so a mismatch does not print the raw bytes of two pictures.
  EXPECT_TRUE(readFile(folder.path() + "/Image_Save.png") == expectedPng);
  // Input is held for between 0.9 and 1 s after the press, and "showMore" has been reported by the
  // end of it.
  player->wait(0.9);
  EXPECT_FALSE(player->takesInput());
  player->wait(0.1);
  EXPECT_TRUE(player->takesInput());
  EXPECT_THAT(player->subjects("java", start),
              ElementsAre("hideMore", "SaveImageAndroidJNI Image_Save.png", "showMore"));
}

// Two runs from the same start differ in one tap: the first goes to an empty corner, the second to
// the share button. As both have the same waits and one tap, a difference in the pixels can come
// only from the sharing.
TEST_F(Sharing, LeavesTheScreenAsItWouldHaveBeen) {
  // Between two of the small buttons' pulses, since the press ends the share button's.
  arrive();
  player->wait(kBetweenPulses);
  player->tap({10, 10});
  const std::string undisturbed = pngOf(director().draw());
  arrive();
  player->wait(kBetweenPulses);
  player->tapOn(kShare);
  EXPECT_TRUE(pngOf(director().draw()) == undisturbed);
}

TEST_F(Sharing, HandsNothingOnIfThePictureCannotBeSaved) {
  arrive();
  // A folder that has the picture's name, and is not empty, cannot be overwritten by a file, so
  // the saving fails without any change to the game.
  std::filesystem::create_directories(folder.path() + "/Image_Save.png/in the way");
  const double start = player->time();
  tapAndWait(*player, kShare);
  EXPECT_THAT(player->subjects("java", start), ElementsAre("hideMore", "showMore"));
  EXPECT_TRUE(playScene(*player));
}

TEST(TitleScreen, TheShareButtonReachesItsPlaceThoughPressedOnTheWay) {
  Player player(SceneId::Main_Screen);
  // The button may not be drawn yet, so it is looked up before its height is read. Past 200 it is
  // in sight but still short of its place at 1082.
  ASSERT_TRUE(player.waitUntil([] { return see(kShare) && see(kShare)->centre().y > 200; }));
  player.tapOn(kShare);
  ASSERT_FALSE(player.takesInput());
  player.wait(kTitleEntrance);
  EXPECT_LT(distance(see(kShare).value().centre(), inWindow({78.2f, 1082})), 1);
}

// The four sounds count the taps that took effect. Previous at the first card makes none; the
// first next leads to card 2; the next arrow and the card tapped 0.8 s into that turn are dropped;
// of the last four taps three lead to card 5 and the fourth finds the end. That gives 1 + 3 = 4.
TEST(LevelSelection, ArrowsTurnOneCardASecondAndStopAtTheEnds) {
  Player player(SceneId::Level_Screen);
  tapAndWait(player, kPrev);
  EXPECT_THAT(carousel(), ElementsAre("lv_1.png", kNext));

  player.tapOn(kNext);
  player.wait(0.8);
  player.tapOn(kNext);
  player.tap(kCardCentre);
  player.wait(1);
  EXPECT_THAT(carousel(), ElementsAre("lv_2.png", kPrev, kNext));

  for (int tap = 0; tap < 4; ++tap) tapAndWait(player, kNext);
  EXPECT_THAT(carousel(), ElementsAre("lv_5.png", kPrev));
  EXPECT_THAT(player.subjects("sound"), testing::AllOf(testing::SizeIs(4), testing::Each("Other button.mp3")));
}

TEST(LevelSelection, TheVeryCentreOfACardStartsItsOwnLevel) {
  Player player(SceneId::Level_Screen);
  tapAndWait(player, kNext);
  player.tap(kCardCentre);
  ASSERT_TRUE(player.waitForScene(SceneId::Sub_Level_Screen));
  EXPECT_TRUE(see("srory_bg_2.png"));
}

// Progress is filled for the whole range of views beforehand, so the comparison with an empty
// FinishedTools shows that arriving here wiped it. The running view is a late one, yet the
// carousel opens at card 5, and the previous arrow goes on from there to card 4.
TEST(LevelSelection, ClearsAllProgressAndCountsEveryLateViewAsLevelFive) {
  Player player(SceneId::BeforeAfterGirlView);
  gameState.Runnnig_View = kLowerRightStomachView;
  for (int view = kEyeView; view <= kBandageView; ++view) gameState.progress.of(View(view)).fill(true);
  player.tapOn("SettingLevel.png");
  ASSERT_TRUE(player.waitForScene(SceneId::Level_Screen));
  for (int view = kEyeView; view <= kBandageView; ++view) EXPECT_EQ(gameState.progress.of(View(view)), FinishedTools{});
  EXPECT_THAT(carousel(), ElementsAre("lv_5.png", kPrev));
  tapAndWait(player, kPrev);
  EXPECT_THAT(carousel(), ElementsAre("lv_4.png", kPrev, kNext));
}

TEST(LevelSelection, HomeAndTheBackKeyLeadToTheTitleAndForgetTheCard) {
  for (const bool byKey : {false, true}) {
    Player player(SceneId::Level_Screen);
    player.key(kKeyBack);  // too early
    tapAndWait(player, kNext);
    const double start = player.time();
    // Pressed twice in a row; the single "screen" report below shows that the second press did not
    // build the title again.
    for (int press = 0; press < 2; ++press) byKey ? player.key(kKeyBack) : player.tapOn(kHome);
    ASSERT_TRUE(player.waitForScene(SceneId::Main_Screen));
    EXPECT_THAT(player.subjects("screen", start), ElementsAre("Dornquill : Main_Screen"));
    ASSERT_TRUE(playScene(player));
    EXPECT_THAT(carousel(), ElementsAre("lv_1.png", kNext));
  }
}

// The button is pressed at 0.5 s, before the ad is due, and the wait runs well past that time.
// Turning a card or going home does not cancel the request; choosing a card does.
TEST(LevelSelection, AsksForAnAdAfterASecondUnlessACardWasChosen) {
  for (const std::string_view button : {kPrev, kHome, std::string_view("lv_1.png")}) {
    Player player(SceneId::Level_Screen);
    player.wait(0.5);
    player.tapOn(button);
    player.wait(2);
    const bool chosen = button.starts_with("lv_");
    EXPECT_EQ(std::ranges::count(player.subjects("java"), "showInterstitialAd"), chosen ? 0 : 1) << button;
  }
}

// The back key comes at 4.9 s, shortly before the picture moves on. It must neither change the
// scene nor delay the start, which brings the level at 6 s.
TEST(StoryPicture, StartsTheLevelByItselfAndIgnoresTheBackKey) {
  Player player(SceneId::Sub_Level_Screen);
  player.wait(4.9);
  player.key(kKeyBack);
  EXPECT_EQ(player.scene(), SceneId::Sub_Level_Screen);
  EXPECT_EQ(player.subjects("java").back(), "showMore");
  ASSERT_TRUE(player.waitForScene(SceneId::phase1Eyeview1));
  EXPECT_NEAR(player.time(), 6, 0.05);
  EXPECT_THAT(player.subjects("java", 4.9), testing::AllOf(Contains("hideMore"), Not(Contains("showMore"))));
  EXPECT_EQ(player.timesHeard("Finish Particle.mp3"), 1);
}

// A tap brings the level one second later, here at 5.7 s instead of 6 s. The second tap must not
// start it again, nor may the automatic start, which falls due during that second; the sound heard
// once rules out both.
TEST(StoryPicture, ALastMomentTapTakesThePlaceOfTheAutomaticStart) {
  Player player(SceneId::Sub_Level_Screen);
  player.wait(4.7);
  player.tap(kCentre);
  player.tap(kCentre);
  ASSERT_TRUE(player.waitForScene(SceneId::phase1Eyeview1));
  EXPECT_NEAR(player.time(), 5.7, 0.05);
  EXPECT_EQ(player.timesHeard("Finish Particle.mp3"), 1);
}

}  // namespace
}  // namespace dornquill
