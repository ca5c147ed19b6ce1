/*
 * Puts one patient on a stage and checks how her face changes with time and touch: blinks, breath,
 * the eyes' turn towards a finger, and the glances she makes when left alone. The tests judge her
 * by the pictures on the screen, whose places the helpers turn into a gaze and a shut or open
 * state. Waits add up within a test, so an added one shifts what the later steps see.
 */
#include <gmock/gmock.h>

#include "tests/game/WidgetTest.h"
#include "widgets/Main_Character.h"

namespace dornquill {
namespace {

class PatientTest : public WidgetTest {
 protected:
  // Members are initialised before this body runs, so the patient is already on the stage when the
  // view is set.
  PatientTest() { gameState.Runnnig_View = kLipsView; }

  /// How far her eyes are turned. Measured against the face, which rises as she breathes.
  Vec2 gaze() const {
    // Zero while the face rests at (383, 463); taking it off the eyes' centres leaves only their
    // own turn.
    const Vec2 face = see("P7_Char_Character.png").value().centre() - Vec2{383, 463};
    const std::vector<Seen> eyes = seeAll("P7_Char_EyeBall.png");
    const Vec2 left = eyes.at(0).centre() - face - Vec2{306.13f, 632.8f};
    EXPECT_THAT(eyes.at(1).centre() - face - (Vec2{462.87f, 633.8f}), IsAt(left)) << "she squints";
    return left;
  }
  static bool eyesShut() {
    const bool shut = see("P7_Char_EB.png").has_value();
    EXPECT_NE(shut, see("P7_Char_EyeLash.png").has_value());
    return shut;
  }
  bool looksAroundWithin(double seconds) {
    return player.waitUntil([this] { return distance(gaze(), {}) > 0.1f; }, seconds);
  }

  Main_Character* patient = stage->addChild(Main_Character::create());
};

TEST_F(PatientTest, BlinksAndBreathes) {
  for (const auto& [time, shut] : {std::pair{4.9, false}, {5.1, true}, {5.4, false}, {10.2, false}, {10.5, true}}) {
    waitTill(time);
    EXPECT_EQ(eyesShut(), shut) << time;
  }
  waitTill(13);
  EXPECT_THAT(see("P7_Char_Character.png").value().centre(), IsAt({383, 466}));
  EXPECT_THAT(see("P7_Char_lips.png").value().centre(), IsAt({384, 491}));
  waitTill(14.5);
  EXPECT_THAT(see("P7_Char_lips.png").value().centre(), IsAt({384, 488}));
}

TEST_F(PatientTest, FollowsTheFingerFurtherOnceItMoves) {
  player.down(kCentre + Vec2{300, -400});
  // The finger is 500 from the centre and the gaze 3 long, so x is 300 / 500 * 3 = 1.8. After the
  // move the gaze is 7 long: 100 / 412.3 * 7 = 1.7.
  EXPECT_THAT(gaze(), IsAt({1.8f, -2.4f}));
  player.move(kCentre + Vec2{100, 400});
  EXPECT_THAT(gaze(), IsAt({1.7f, 6.8f}));
  player.lift();
  player.wait(0.25);
  EXPECT_THAT(gaze(), IsAt({0, 0}));
}

TEST_F(PatientTest, LeftAloneSheGlancesThenLooksAroundAndTurnsSad) {
  player.tap(kCentre);
  EXPECT_FALSE(looksAroundWithin(4.8));
  for (const double time : {6, 11}) {
    // These two glances may go to either side, so only their size is checked.
    waitTill(time);
    EXPECT_NEAR(std::abs(gaze().x), 9, 0.1) << time;
  }
  for (const auto& [time, expected] :
       {std::pair<double, Vec2>{16, {-9, 0}}, {18, {9, 0}}, {20.9, {0, 0}}, {21.2, {0, -5}}, {41, {0, -5}}}) {
    waitTill(time);
    EXPECT_THAT(gaze(), IsAt(expected)) << time;
  }
  patient->Normal_Expression();
  EXPECT_FALSE(looksAroundWithin(25));
  player.tap(kCentre);
  EXPECT_TRUE(looksAroundWithin(5.2));
}

TEST_F(PatientTest, KeepsStillBeforeTheFirstTouchUnderAFingerAndInTheEyeLevel) {
  EXPECT_FALSE(looksAroundWithin(25));

  gameState.Runnnig_View = kEyeView;
  player.tap(kCentre);
  EXPECT_FALSE(looksAroundWithin(25));

  gameState.Runnnig_View = kNoseView;
  player.tap(kCentre);
  player.down(kCentre);
  EXPECT_FALSE(looksAroundWithin(25));
}

TEST_F(PatientTest, AfterSleepSheNeitherBlinksNorGlances) {
  player.tap(kCentre);
  patient->Sleeping_Expression();
  EXPECT_FALSE(player.waitUntil([] { return !eyesShut(); }, 6));

  patient->eyes_open();
  player.tap(kCentre);
  // Six seconds outlast the wait for a blink, which comes after about 5 when she blinks at all.
  EXPECT_FALSE(player.waitUntil(eyesShut, 6));
  EXPECT_FALSE(looksAroundWithin(25));

  patient->startBlinking();
  EXPECT_TRUE(player.waitUntil(eyesShut, 5.1));
}

}  // namespace
}  // namespace dornquill
