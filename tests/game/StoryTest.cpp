/*
 * Plays the story scenes in simulated time and checks what is shown, heard and reported at given
 * moments. Most tests start a Player in one scene, wait until just before a change, look, then
 * wait until just after it. A press shortly before a scene's own ending must replace that ending,
 * not add a second change of scene. The last test runs the closing scene for about three minutes
 * to see that its figures neither stop nor pile up animations.
 */
#include <gmock/gmock.h>

#include "app/SceneTable.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "story/StoryScene.h"
#include "tools/walkthrough/Walkthrough.h"

namespace dornquill {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kFanfare = "Finish Particle.mp3";

std::string shownText() {
  // The first text found counts as the shown one; a scene without text gives an empty string,
  // which the dialogue test uses for the time before the first line.
  for (const Seen& seen : seeAll()) {
    if (seen.isText) return seen.name;
  }
  return "";
}

/// Where the pieces of a figure are.
std::vector<Rect> pose(std::string_view figure) {
  // The boxes keep the order in which the pieces are listed, so two poses differ as soon as one
  // piece has moved or resized.
  std::vector<Rect> boxes;
  for (const Seen& piece : seeAll(figure)) boxes.push_back(piece.box);
  return boxes;
}

TEST(Story, TheCardsAreReadOutAndGoOnByThemselves) {
  struct Card {
    SceneId scene;
    SceneId next;
    double seconds;
    std::size_t letters;
    std::vector<std::string> sounds;
  };
  const Card cards[]{
      {SceneId::Popup_Conversion, SceneId::ConversationView, 27.45, 434, {"1.mp3", "2.mp3", "3.mp3", "4.mp3"}},
      {SceneId::after_converstion,
       SceneId::Doctor_Screen,
       5.46,
       77,
       {"First girl went to a hospital for liposuction. Please be her plastic surgeon.mp3"}},
  };
  for (const Card& card : cards) {
    SCOPED_TRACE(nameOf(card.scene));
    Player player(card.scene);
    // Looks 0.05 s before and 0.05 s after the expected change, so a card of 27.45 s is checked at
    // 27.40 s and 27.50 s.
    player.wait(card.seconds - 0.05);
    EXPECT_EQ(player.scene(), card.scene);
    EXPECT_EQ(shownText().size(), card.letters);
    // The whole list is compared, so the fanfare has not started yet; the count further down finds
    // it once the card has ended.
    EXPECT_EQ(player.subjects("sound"), card.sounds);
    player.wait(0.1);
    EXPECT_EQ(player.scene(), card.next);
    EXPECT_EQ(player.timesHeard(kFanfare), 1);
    EXPECT_THAT(player.subjects("missing"), IsEmpty());
  }
}

TEST(Story, ALastMomentPressCancelsACardsOwnEnding) {
  for (const auto& [scene, seconds, button, report] : {
           // The first row names the tuple type, and the braces of the other rows take it over.
           std::tuple(SceneId::Popup_Conversion, 27.2, kLevelButtonPicture, "Dornquill : Level_Screen"),
           {SceneId::Popup_Conversion, 27.2, kSkipButtonPicture, "Dornquill : ConversationView"},
           {SceneId::after_converstion, 5.2, kLevelButtonPicture, "Dornquill : Level_Screen"},
           {SceneId::after_converstion, 5.2, kSkipButtonPicture, "Dornquill : Doctor_Screen"},
       }) {
    SCOPED_TRACE(testing::Message() << nameOf(scene) << ", " << button);
    Player player(scene);
    player.wait(seconds);
    player.tapOn(button);
    player.wait(3);
    // The wait runs past the card's own ending, 0.25 s or so after the press. The skip button
    // leads to the same scene as that ending, so only the single report and the absent fanfare
    // tell the two apart.
    EXPECT_THAT(player.subjects("screen", seconds), ElementsAre(report));
    EXPECT_EQ(player.timesHeard(kFanfare), 0);
  }
}

TEST(Dialogue, EachPressBringsOneLineInWordsAndVoice) {
  const std::pair<std::string, double> lines[]{
      {"Hey!", 1.1},
      {"Hi!", 1.1},
      {"I am really overweight. I need to reduce my weight as I am already facing some heart problems.", 6.73},
      {"I too want to reduce my weight.", 2.56},
      {"You are already in such a good shape.", 2.53},
      {"No! I'm not.", 1.83},
      {"I want to try the Liposuction Surgery.", 2.92},
      {"I want to try some sports.", 2.11},
      {"Let's meet after five months.", 2.32},
  };
  Player player(SceneId::ConversationView);
  player.wait(0.95);
  EXPECT_EQ(shownText(), "");
  player.wait(0.05);
  for (const auto& [text, seconds] : lines) {
    SCOPED_TRACE(text);
    const double start = player.time();
    EXPECT_EQ(shownText(), text);
    const std::string voice = player.subjects("sound").back();
    // The voice file is named after the start of its line. Cutting at the last dot removes the
    // extension but keeps dots inside the name.
    EXPECT_THAT(text, testing::StartsWith(voice.substr(0, voice.rfind('.'))));

    // An impatient child taps where the button is or will be, until the next line comes.
    while (shownText() == text && player.time() < start + 10) player.tap(inWindow({708, 129}));
    // The taps start with the line, so the time measured is the earliest at which a press counts.
    // The limit of 10 s ends the loop if the dialogue is stuck, and this check then fails.
    EXPECT_NEAR(player.time() - start, seconds, 0.08);
  }
  EXPECT_EQ(shownText(), "Okay.");
  // The last line has no next button and hands over by itself, between 1.9 s and 2.05 s after it
  // appeared.
  player.wait(1.9);
  EXPECT_FALSE(see(kNextButtonPicture));
  EXPECT_EQ(player.scene(), SceneId::ConversationView);
  player.wait(0.15);
  EXPECT_EQ(player.scene(), SceneId::after_converstion);
  EXPECT_EQ(player.timesHeard(kFanfare), 1);
  EXPECT_THAT(player.subjects("missing"), IsEmpty());
}

TEST(Dialogue, APressAfterTheLastLineCancelsTheHandOver) {
  Player player(SceneId::ConversationView);
  // Nine presses lead through the nine lines before "Okay.", which is the tenth.
  for (int press = 0; press < 9; ++press) makeMove(player);
  ASSERT_EQ(shownText(), "Okay.");
  player.wait(1.3);
  const double start = player.time();
  player.tapOn(kLevelButtonPicture);
  player.wait(3);
  EXPECT_THAT(player.subjects("screen", start), ElementsAre("Dornquill : Level_Screen"));
}

TEST(DoctorsOffice, TheStaffComeInAndATapCountsOnceTheVoiceHasEnded) {
  Player player(SceneId::Doctor_Screen);
  player.wait(0.95);
  EXPECT_TRUE(see("Fat_girl.png"));
  EXPECT_FALSE(see("Doctor.png") || see("Nurse.png") || see("DropShadow.png"));
  player.wait(1.1);
  EXPECT_TRUE(see("Doctor.png") && see("Nurse.png"));
  EXPECT_EQ(seeAll("DropShadow.png").size(), 2);

  // This tap comes while the voice is still speaking and must do nothing. The one a second later
  // lands near a corner, since any place will do.
  player.tap(kCentre);
  player.wait(1);
  EXPECT_EQ(player.scene(), SceneId::Doctor_Screen);
  EXPECT_THAT(player.subjects("sound"), ElementsAre("click anywhere to continue.mp3"));
  player.tap({700, 40});
  EXPECT_EQ(player.scene(), SceneId::FatGirlSurgeryView);
  EXPECT_TRUE(player.takesInput());
}

TEST(BeforeAndAfter, CelebratesOnceAndKeepsBothGirlsMovingOnABoundedChain) {
  Player player(GameOptions{});
  std::unique_ptr<Scene> scene = createScene(SceneId::BeforeAfterGirlView);
  std::vector<Node*> nodes;
  // The nodes are listed before the scene is handed to the director. The bare pointers stay valid
  // only as long as the director keeps this scene.
  scene->listTree(nodes);
  director().replaceScene(std::move(scene));

  // 500 looks of 0.37 s make 185 s of play, and both girls must have moved between any two looks.
  for (int look = 0; look < 500; ++look) {
    const auto before = pose("Fat_girl.png");
    const auto after = pose("Thin_girl.png");
    player.wait(0.37);
    ASSERT_NE(pose("Fat_girl.png"), before) << player.time();
    ASSERT_NE(pose("Thin_girl.png"), after) << player.time();
  }
  for (const Node* node : nodes) {
    if (const auto* girl = dynamic_cast<const SkeletonAnimation*>(node)) {
      // The bound is checked after the long run, when a chain that grew with each round would be
      // far longer than 3.
      EXPECT_LE(girl->queuedAnimations(1), 3);
    }
  }
  EXPECT_THAT(player.subjects("sound"), ElementsAre(kFanfare));
  EXPECT_EQ(player.scene(), SceneId::BeforeAfterGirlView);
}

}  // namespace
}  // namespace dornquill
