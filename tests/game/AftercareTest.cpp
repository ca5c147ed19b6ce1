/*
 * Plays the two aftercare scenes with taps, drags and waits, and judges them by the pictures
 * shown, the sounds heard and the steps finished. makeMove brings a scene on to the point of
 * interest, while pick, moveTo and lift put the finger at exact places on either side of a limit.
 * Tests that need a fresh scene for each of several cases build their own Player instead of using
 * the fixture's.
 */
#include "aftercare/AftercareScene.h"
#include "tests/game/Play.h"
#include "tools/walkthrough/Hints.h"

namespace dornquill {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

using Names = std::vector<std::string>;

constexpr std::string_view kRoll = "ph6_bandage_move.png";
constexpr std::string_view kRollSound = "bandage apply release.mp3";
/// The top of the roll's rim, as a pixel of its picture from the top left.
constexpr Vec2 kRollTop{50, 5};

/// All sounds so far but the clicks, the rubbing and the stars.
Names linesHeard(const Player& player) {
  Names sounds = player.subjects("sound");
  for (const char* noise : {"Other button.mp3", "cotton rub.mp3", "PARTICLE 1.mp3"}) std::erase(sounds, noise);
  return sounds;
}

bool standsAt(std::string_view picture, Vec2 place) {
  // False when the picture is not shown at all; otherwise its centre may be less than half a unit
  // off in the window.
  const std::optional<Seen> seen = see(picture);
  return seen && distance(seen->centre(), inWindow(place)) < 0.5f;
}

template <SceneId kScene>
class AftercareTest : public SceneTest<kScene> {
 protected:
  using SceneTest<kScene>::player;

  // Makes up to 30 moves and waits up to 3 seconds before each for the picture. It gives up
  // silently, so the caller's next check has to notice.
  void playUntilShown(std::string_view picture) {
    const auto isShown = [picture] { return see(picture).has_value(); };
    for (int move = 0; move < 30 && !player.waitUntil(isShown, 3); ++move) makeMove(player);
    player.wait(1);
  }

  void moveOften(int moves, Vec2 place) {
    for (int move = 0; move < moves; ++move) this->moveTo(place);
  }

  // 0.7 seconds outlasts the half second in which the face scene hears no touch after a lift, and
  // gives a dropped thing time to go home.
  void liftAndRest() {
    player.lift();
    player.wait(0.7);
  }
};

using BandageRemoval = AftercareTest<SceneId::FatGirlSurgeryViewPart7>;

TEST_F(BandageRemoval, EachSlideTakesItsBandageOffAndOnlyTheLastSiteIsNoted) {
  Names lines;
  // A site takes three moves: the bandage, the cleaning and the antiseptic. A step counts as
  // finished once it is done at the eighth site, so sites 1 to 7 expect none.
  for (int site = 1; site <= 8; ++site) {
    SCOPED_TRACE(site);
    const Slide slide = watchHints(player).slide.value();
    player.down(slide.from);
    followSlide(player, slide);
    player.lift();
    ASSERT_FALSE(see(numbered("ph5_bandage%d.png", site)));
    EXPECT_EQ(finishedSteps(kBandageView).size(), site == 8 ? 1 : 0);
    makeMove(player);
    EXPECT_EQ(finishedSteps(kBandageView).size(), site == 8 ? 2 : 0);
    EXPECT_TRUE(see(numbered("ph5_stiches%d.png", site)));
    makeMove(player);
    ASSERT_FALSE(see(numbered("ph5_stiches%d.png", site)));
    EXPECT_TRUE(see(numbered("ph5_surgery_mark%d.png", site)));
    lines.insert(lines.end(), {"tap on the bandage to remove it.mp3", "bandage remove.mp3", "CLEAN IT .mp3",
                               "apply the antiseptic on the stiches.mp3"});
  }
  EXPECT_THAT(linesHeard(player), ElementsAreArray(lines));
  EXPECT_THAT(finishedSteps(kBandageView), ElementsAre(1, 2, 3));
  EXPECT_TRUE(player.waitForScene(SceneId::FaceSurgeryView, 1.1));
}

TEST_F(BandageRemoval, OnlyTheNextBandageCanBeGrabbedAndItStaysGrabbed) {
  constexpr Vec2 kPulled{600, 600};
  pick("ph5_bandage2.png");
  moveTo(kPulled);
  liftAndRest();
  EXPECT_THAT(player.subjects("sound", 1), IsEmpty());

  pick("ph5_bandage1.png");
  // Both places share one coordinate with kPulled, which does take the bandage off, so each meets
  // one limit and misses the other.
  moveTo({600, 710});
  moveTo({230, 600});
  EXPECT_FALSE(isTopBarShown());
  liftAndRest();
  EXPECT_TRUE(isTopBarShown());
  ASSERT_TRUE(see("ph5_bandage1.png"));

  // The finger comes down away from the bandage, and the pull still counts because the bandage
  // stays grabbed after the lift.
  player.down(inWindow({700, 100}));
  moveTo(kPulled);
  EXPECT_FALSE(see("ph5_bandage1.png"));
}

TEST_F(BandageRemoval, FiftyRubsOnTheStitchesMayBeSpreadOverSeveralDrags) {
  constexpr Vec2 kOnStitches{273, 631};
  constexpr Vec2 kHome{677.52f, 516.99f};
  playUntilShown(kDryCottonPicture);
  pick(kDryCottonPicture);
  // Moves away from the stitches do not count, not even 60 of them. The 49 on the stitches then
  // leave one to go, which the next drag makes.
  moveOften(60, {600, 300});
  moveOften(49, kOnStitches);
  EXPECT_EQ(player.timesHeard("cotton rub.mp3"), 2);
  EXPECT_TRUE(see("ph5_hint_circle.png"));
  liftAndRest();
  EXPECT_FALSE(see("ph5_hint_circle.png"));
  ASSERT_TRUE(standsAt(kDryCottonPicture, kHome));

  pick(kDryCottonPicture);
  moveTo(kOnStitches);
  liftAndRest();
  EXPECT_FALSE(see(kDryCottonPicture));
  ASSERT_TRUE(standsAt(kAntisepticPicture, kHome));

  pick(kAntisepticPicture);
  moveOften(49, kOnStitches);
  EXPECT_TRUE(see("ph5_stiches1.png"));
  // The fiftieth, which takes effect without a lift.
  moveTo(kOnStitches);
  EXPECT_FALSE(see("ph5_stiches1.png"));
}

TEST(BandagePull, TheThirdComesOffOnlyOnceTheFingerIsPastBothItsLimits) {
  constexpr Vec2 kBandagePoint{255.21f, 455.09f};
  constexpr Vec2 kPassing{-19, -14};
  struct Case {
    Vec2 offset;  ///< from the bandage point, where the first move after the grab goes
    bool takesItOff;
  };
  // The limits lie about 20 to the left of the bandage point and 15 below it. The first case stays
  // inside both, and each of the others oversteps one.
  for (const auto& [offset, takesItOff] : {
           Case{kPassing, true},
           {{-19, -16}, false},  // a little too far down
           {{-21, -14}, false},  // a little too far left
       }) {
    SCOPED_TRACE(testing::Message() << offset.x << ", " << offset.y);
    // Each case needs a new scene, as its third bandage comes off in the end.
    Player player(SceneId::FatGirlSurgeryViewPart7);
    player.wait(1.5);
    // Two sites must be finished first, because only the next bandage can be grabbed.
    for (int move = 0; move < 20 && see("ph5_stiches2.png"); ++move) makeMove(player);
    ASSERT_FALSE(see("ph5_stiches2.png"));
    player.wait(1.5);
    const double grabbed = player.time();
    player.down(see("ph5_bandage3.png").value().centre());
    ASSERT_EQ(player.timesHeard("Other button.mp3", grabbed), 1) << "grabbed";
    player.move(inWindow(kBandagePoint + offset));
    EXPECT_EQ(!see("ph5_bandage3.png"), takesItOff);
    if (takesItOff) continue;
    // It is still held, and comes off at the next move that passes.
    player.move(inWindow(kBandagePoint + kPassing));
    EXPECT_FALSE(see("ph5_bandage3.png"));
  }
}

TEST_F(BandageRemoval, TheBackKeyInTheLastSecondWinsOverTheNextScene) {
  playThroughStep(player, 2);
  makeMove(player);
  ASSERT_THAT(finishedSteps(kBandageView), ElementsAre(1, 2, 3));
  const double pressed = player.time();
  player.key(kKeyBack);
  // Long enough for the face scene to appear if the key had not called it off, since it normally
  // comes within 1.1 seconds.
  player.wait(3);
  EXPECT_THAT(player.subjects("screen", pressed), ElementsAre("Dornquill : Level_Screen"));
}

class FaceAftercare : public AftercareTest<SceneId::FaceSurgeryView> {
 protected:
  static Names stripsShown() {
    constexpr std::string_view kPrefix = "ph6_faceBandage";
    Names strips;
    for (const Seen& seen : seeAll()) {
      if (seen.name.starts_with(kPrefix)) strips.push_back(seen.name.substr(kPrefix.size()));
    }
    // Sorting by name gives the order in which the strips are laid, whatever order they are listed
    // in.
    std::ranges::sort(strips);
    return strips;
  }

  /// Taps where the hand shows, and once more while the roll is on its way.
  void makePass() {
    player.tap(watchHints(player).tappingHand.value());
    player.wait(0.6);
    // The roll is on its way and its sound loops. The tap that follows must not start another
    // pass, and 1.2 seconds later the sound has stopped.
    EXPECT_EQ(player.audioDevice().loops.size(), 1);
    player.tapOn(kRoll);
    player.wait(1.2);
    EXPECT_THAT(player.audioDevice().loops, IsEmpty());
  }
};

TEST_F(FaceAftercare, SpeaksItsLinesInOrderAndLeadsToTheBeforeAndAfterView) {
  playUntilShown(kDryCottonPicture);
  while (see("ph6_face_line2.png").value().opacity == kOpaque && player.time() < 300) makeMove(player);

  Names lines{"let's do the surgery on the face.mp3", "apply the bandage on the scar.mp3"};
  // One for each of the seven passes that lay the strips; the seven further down belong to taking
  // them off.
  lines.insert(lines.end(), 7, std::string(kRollSound));
  lines.insert(lines.end(), {"5 days later.mp3", "remove the bandages from the wounds.mp3"});
  lines.insert(lines.end(), 7, std::string(kRollSound));
  for (int cut = 1; cut <= 2; ++cut) {
    lines.insert(lines.end(), {"CLEAN IT .mp3", "apply some antiseptic liquid on it.mp3"});
    EXPECT_FALSE(see(numbered("ph6_face_injury%d.png", cut)));
    EXPECT_EQ(see(numbered("ph6_face_line%d.png", cut)).value().opacity, 150);
  }
  EXPECT_THAT(linesHeard(player), ElementsAreArray(lines));
  EXPECT_TRUE(player.waitForScene(SceneId::BeforeAfterGirlView, 2.1));
}

TEST_F(FaceAftercare, TheArrowBobsDownFromItsPlaceAndItsTipTouchesTheRollAllTheWay) {
  const Seen roll = see(kRoll).value();
  float highest = 0;
  float lowest = kDesignSize.height;
  for (double end = player.time() + 1; player.time() < end;) {  // down and back
    player.waitFrame();
    const std::vector<Vec2> tips = hintedPlaces();
    ASSERT_EQ(tips.size(), 1);
    EXPECT_NEAR(tips.front().x, roll.centre().x, 1);
    highest = std::max(highest, tips.front().y);
    lowest = std::min(lowest, tips.front().y);
  }
  // hintedPlaces gives the tip, while the expected place is that of the arrow's centre, so the
  // fixed distance between the two is added back.
  const float tipBelowCentre = see(kArrowPicture).value().centre().y - hintedPlaces().front().y;
  EXPECT_NEAR(highest + tipBelowCentre, inWindow({683, 400}).y, 0.5f);
  EXPECT_NEAR(highest - lowest, 15 * kSceneSqueeze, 0.5f);
  // Together with the next check this keeps the tip between the roll's rim and the bottom of its
  // box through the whole bob.
  EXPECT_LE(highest, roll.pixel(kRollTop).y) << "the tip stops short of the roll";
  EXPECT_GT(lowest, roll.box.y);
}

TEST(FaceAftercareRoll, GoesOnTheHeadOnlyOnceItMeetsTheLeftCheek) {
  constexpr Vec2 kHome{683, 253};
  constexpr Vec2 kLowLeft{100, 253};
  constexpr Vec2 kBesideTheHead{100, 600};
  struct Case {
    std::string_view what;
    std::vector<Vec2> way;  ///< of the finger, at a child's pace; the roll is held 50 points above it
    bool isPutOn;
  };
  // The roll's box is 100 wide: at the finger's x 137.32 its right edge reaches the cheek.
  for (const auto& [what, way, isPutOn] : {
           Case{"let go low down", {{50, 100}}, false},
           {"round below the cheek to beside the head", {kLowLeft, kBesideTheHead}, false},
           {"just short of the cheek", {kLowLeft, kBesideTheHead, {136, 600}}, false},
           {"just onto the cheek", {kLowLeft, kBesideTheHead, {139, 600}}, true},
           {"straight toward the arrow", {{51.55f, 640}}, true},
       }) {
    SCOPED_TRACE(what);
    Player player(SceneId::FaceSurgeryView);
    player.wait(1.5);
    player.down(see(kRoll).value().centre());
    player.wait(0.2);
    for (const Vec2 place : way) player.dragTo(inWindow(place));
    // Checked before the lift: the roll goes to its place at the head while the finger is still
    // down.
    EXPECT_EQ(standsAt(kRoll, {60, 593}), isPutOn);
    player.lift();
    if (isPutOn) {
      EXPECT_TRUE(see("ph6_char_eyeClose.png")) << "the eyes close";
      continue;
    }
    const std::optional<Seen> arrow = see(kArrowPicture);
    EXPECT_TRUE(arrow && arrow->centre().x < kCentre.x) << "the arrow lingers at the head";
    player.wait(0.7);
    EXPECT_TRUE(isTopBarShown());
    EXPECT_TRUE(standsAt(kRoll, kHome));
  }
}

TEST_F(FaceAftercare, SevenTapsLayTheStripsAndSevenTakeThemOffInReverse) {
  const Names strips{"1_1.png", "1_2.png", "1_3.png", "2.png", "3.png", "4.png", "5.png", "6.png", "7.png"};
  makeMove(player);
  // The first pass lays three pictures at once and the other six lay one each: 3 + 6 = 9.
  for (int laid = 3; laid <= 9; ++laid) {
    makePass();
    ASSERT_THAT(stripsShown(), ElementsAreArray(strips.begin(), strips.begin() + laid));
  }

  player.tapOn(kPrevButtonPicture);
  ASSERT_TRUE(player.takesInput()) << "the button answered while it waited to be shifted";
  player.wait(1);
  EXPECT_TRUE(standsAt("ph6_face_before_after_screen.png", kCentre));
  EXPECT_TRUE(standsAt(kPrevButtonPicture, {450, kTopBarY}));
  player.tapOn(kNextButtonPicture);
  EXPECT_TRUE(standsAt(kPrevButtonPicture, {180, kTopBarY}));
  EXPECT_FALSE(see("ph6_face_dotted_line.png"));

  // The last pass takes off the three pictures that the first one laid, hence the step from 3 to
  // 0.
  for (const int left : {8, 7, 6, 5, 4, 3, 0}) {
    makePass();
    ASSERT_THAT(stripsShown(), ElementsAreArray(strips.begin(), strips.begin() + left));
  }
  EXPECT_FALSE(see(kRoll));
  EXPECT_TRUE(see("ph6_char_eyeOpen.png"));
}

TEST_F(FaceAftercare, ACottonSettlesOnItsOwnCutAndThenTakesThirteenMovesAnywhere) {
  constexpr Vec2 kElsewhere{400, 50};
  playUntilShown(kDryCottonPicture);
  pick(kDryCottonPicture);
  // The cotton does not settle here, so the lift sends it home.
  moveTo({496, 440});
  liftAndRest();
  ASSERT_TRUE(standsAt(kDryCottonPicture, {701, 327}));

  pick(kDryCottonPicture);
  moveTo({271, 440});
  // The cotton has settled and no longer follows the finger. These moves come too early to count:
  // otherwise 55 would be more than the thirteen it takes, and the cotton would be gone.
  moveOften(55, kElsewhere);
  EXPECT_TRUE(standsAt(kDryCottonPicture, {220, 525}));
  player.wait(0.2);
  // Twelve moves after the pause leave one to go, so the cotton is still there.
  moveOften(12, kElsewhere);
  liftAndRest();
  ASSERT_TRUE(standsAt(kDryCottonPicture, {297, 484}));

  makeMove(player);
  EXPECT_FALSE(see("ph6_face_injury1.png"));
  EXPECT_TRUE(see("ph6_face_injury2.png"));
}

TEST_F(FaceAftercare, HearsNoTouchForHalfASecondAfterALift) {
  player.tap(kCentre);
  player.wait(0.4);
  player.tapOn(kRoll);
  EXPECT_EQ(player.timesHeard("Other button.mp3"), 0);
  // This makes half a second since the first lift. The unheard tap had a lift of its own, which
  // did not start the wait again.
  player.wait(0.1);
  player.tapOn(kRoll);
  EXPECT_EQ(player.timesHeard("Other button.mp3"), 1);
}

TEST_F(FaceAftercare, TheBackKeyDoesNotWaitForAVoiceLine) {
  pick(kRoll);
  player.key(kKeyBack);
  EXPECT_TRUE(player.waitForScene(SceneId::Level_Screen, 1.1));
}

}  // namespace
}  // namespace dornquill
