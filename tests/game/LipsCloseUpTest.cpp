/*
 * Plays the two lip close-up scenes by simulated touch and checks which steps finish, what is on
 * show and what is heard. The first scene covers steps 5, 6, 7 and 2, in that order, and the
 * second covers 8 and 9. Tests of a later step first let the walkthrough play up to it, then move
 * the finger by hand. Both scenes report their steps under the same view.
 */
#include <set>

#include "tests/game/Play.h"

namespace dornquill {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// moveTo takes these points as they stand, whereas player.drag shares its coordinates with see and
// needs them passed through inWindow first.
constexpr Vec2 kLowerLip{399, 470};
constexpr Vec2 kNowhere{700, 750};
constexpr std::string_view kKnife = "lipsZoomKnifeUse.png";

class ZoomedLips : public SceneTest<SceneId::Ps_lips_File> {
 protected:
  void layStrip(Vec2 place) {
    pick("lipsZoomWaxBox.png");
    moveTo(place);
    player.lift();
  }
};

TEST_F(ZoomedLips, IsPlayedByItsHintsAndHandsOverAfterTheInjection) {
  playThroughStep(player, 2);
  // The list runs by step number and not by time: step 2 is the injection, played after 5, 6 and
  // 7.
  EXPECT_THAT(finishedSteps(kLipsView), ElementsAre(2, 5, 6, 7));
  player.tapOn(kRingPicture);
  player.wait(1.8);
  EXPECT_TRUE(see("lipsZoomLips3.png"));
  EXPECT_EQ(player.scene(), SceneId::Ps_lips_File);
  player.wait(0.2);
  EXPECT_EQ(player.scene(), SceneId::PS_File_2);
  EXPECT_THAT(promptsHeard(player), ElementsAre("REMOVE THE UNWANTED HAIR .mp3", "APPLY THE ANTISEPTIC SOLUTION .mp3",
                                                "MAKE THE SCAR CAREFULLY .mp3", "TIME FOR THE INJECTION .mp3",
                                                "GIVE THE INJECTION .mp3", "AW THAT'S PAINFUL .mp3"));
}

TEST_F(ZoomedLips, EachSideTakesOneStripInEitherOrder) {
  constexpr Vec2 kLeft{278, 600};
  constexpr Vec2 kRight{500, 600};
  layStrip(kRight);
  // The right side is already taken, so this strip must not count as the second one; the ring
  // below still points left.
  layStrip(kRight);
  pick("lipsZoomWaxBox.png");
  player.waitFrame();
  EXPECT_TRUE(isTopBarShown()) << "only the first strip hides it";
  EXPECT_LT(see(kRingPicture).value().centre().x, kCentre.x);
  player.lift();

  layStrip(kLeft);
  EXPECT_THAT(finishedSteps(kLipsView), IsEmpty());
  player.wait(0.55);
  EXPECT_THAT(finishedSteps(kLipsView), ElementsAre(5));
  EXPECT_TRUE(see("lipsZoomMuchh.png"));
  player.wait(0.5);
  EXPECT_FALSE(see("lipsZoomMuchh.png"));
  EXPECT_EQ(player.timesHeard("wax.mp3"), 1) << "two quick strips are pulled with one sound";
}

// Two rounds of 50 moves make 100 rubs, which must leave step 6 open; the single move after the
// third pick is the 101st. A move counts even though the finger stays on the same point.
TEST_F(ZoomedLips, TheCottonNeeds101RubsOverAnyNumberOfPicks) {
  playThroughStep(player, 5);
  for (int round = 0; round < 2; ++round) {
    pick("lipsZoomCotton.png");
    for (int rub = 0; rub < 50; ++rub) moveTo(kLowerLip);
    moveTo(kNowhere);
    player.lift();
  }
  pick("lipsZoomCotton.png");
  EXPECT_THAT(finishedSteps(kLipsView), ElementsAre(5));
  moveTo(kLowerLip);
  EXPECT_THAT(finishedSteps(kLipsView), ElementsAre(5, 6));
}

TEST_F(ZoomedLips, ThePlacedKnifeOnlyGoesRightAndIgnoresItsHiddenIcon) {
  playThroughStep(player, 6);
  // Read before the drag, because the icon is hidden once the knife is placed.
  const Vec2 icon = see("lipsZoomKnife.png").value().centre();
  player.drag(icon, inWindow({399, 502}));
  const Vec2 placed = see(kKnife).value().centre();

  player.drag(icon, icon + Vec2{200, 0});
  player.drag(placed, placed - Vec2{50, 0});
  EXPECT_EQ(see(kKnife).value().centre(), placed);

  // Stops part of the way, with step 7 still open at x 512, so that makeMove has to finish from a
  // knife already moved.
  player.drag(placed, placed + Vec2{78, 0});
  EXPECT_THAT(finishedSteps(kLipsView), ElementsAre(5, 6));
  EXPECT_NEAR(see(kKnife).value().centre().x, 512, 0.1);
  makeMove(player);
  EXPECT_THAT(finishedSteps(kLipsView), ElementsAre(5, 6, 7));
}

TEST_F(ZoomedLips, EveryToolThatIsLetGoEarlyGoesBack) {
  expectToGoBack(player, "lipsZoomWaxBox.png", "lipsZoomWaxStrip1.png");
  playThroughStep(player, 5);
  expectToGoBack(player, "lipsZoomCotton.png", "lipsZoomCotton_setTexture.png");
  playThroughStep(player, 6);
  expectToGoBack(player, "lipsZoomKnife.png", kKnife);
  playThroughStep(player, 7);
  expectToGoBack(player, "lipsPanelInjection.png", "lipsInjectionUse4.png");
  EXPECT_TRUE(see("lipsZoomBottel.png"));
  EXPECT_TRUE(playScene(player));
}

using LipStitches = SceneTest<SceneId::PS_File_2>;

TEST_F(LipStitches, FourTapsCloseTheCutAndOnlyThenIsTheBandageOffered) {
  player.tapOn("lipsZoomBANDADGE.png");
  expectToGoBack(player, "needleThread2.png", "needleThread2Use.png");
  player.drag(see("needleThread2.png").value().centre(), inWindow(kLowerLip));
  // Pass 0 expects injury picture 1 and pass 3 picture 4. Eight taps in all give four stitches,
  // since the second tap of each pass falls within the swing; the wait lets that swing end before
  // the next pass.
  for (int stitches = 0; stitches < 4; ++stitches) {
    EXPECT_TRUE(see(numbered("lipsZoominjury%d.png", stitches + 1)));
    EXPECT_FALSE(isTopBarShown());
    player.tapOn("needleThread2Use.png");
    player.tapOn("needleThread2Use.png");  // in mid-swing
    player.wait(0.5);
  }
  EXPECT_EQ(player.timesHeard("stitch down.mp3"), 4);
  EXPECT_THAT(finishedSteps(kLipsView), ElementsAre(8));

  expectToGoBack(player, "lipsZoomBANDADGE.png", "lipsZoomBANDADGE_move.png");
  ASSERT_TRUE(playLevel(player));
  EXPECT_THAT(finishedSteps(kLipsView), ElementsAre(8, 9));
  EXPECT_THAT(promptsHeard(player),
              ElementsAre("TAKE THE STITCHES .mp3", "PUT ON THE BANDADE .mp3", StartsWith("WOW ")));
  EXPECT_THAT(player.subjects("sound"), Contains("Finish Particle.mp3"));
}

TEST_F(LipStitches, TheTopBarAnswersEvenWhileTheStitchesHideIt) {
  player.drag(see("needleThread2.png").value().centre(), inWindow(kLowerLip));
  // These two checks stop the test early, as a tap on a visible bar would prove nothing here.
  ASSERT_TRUE(see("needleThread2Use.png"));
  ASSERT_FALSE(isTopBarShown());
  player.tap(inWindow({170, kTopBarY}));
  EXPECT_TRUE(player.waitForScene(SceneId::Phase2_Face));
}

TEST(LipStitchesEnding, IsEitherOfTwoLines) {
  std::set<std::string> lines;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    Player player({.scene = SceneId::PS_File_2, .seed = seed});
    ASSERT_TRUE(playScene(player));
    lines.insert(promptsHeard(player).back());
  }
  // The set drops repeats and sorts, so the eight seeds must bring up both lines and no third,
  // whichever seed gives which.
  EXPECT_THAT(lines, ElementsAre("WOW MY LIPS LOOKS AWESOME NOW .mp3", "WOW THIS LOOKS AWESOME .mp3"));
}

}  // namespace
}  // namespace dornquill
