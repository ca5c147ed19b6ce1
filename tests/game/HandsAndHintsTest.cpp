#include "tests/game/Play.h"

// What is left in sight after a move that ends a step or sets its hints aside: no hand where there is nothing more to
// take, no badge or ring where the tool has gone back, and no pulse on a button that has been pressed. Where nothing
// else would show the way on, the badge and the ring stay; from each moment the walkthrough plays on.
namespace dornquill {
namespace {

constexpr int kCotton = 5;
constexpr int kScissors = 8;
constexpr std::string_view kCottonIcon = "p1cotton.png";
constexpr std::string_view kLashBox = "eye-lash-box.png";
constexpr std::string_view kLaserBadge = "phase1_view2_hint2.png";
constexpr std::string_view kLashesBadge = "phase1_view2_hint5.png";
constexpr std::string_view kShareButton = "setting_share.png";

struct Moment {
  std::string_view name;
  SceneId scene;
  /// From the scene's start, by touches; the finger is up afterwards.
  std::function<void(Player&)> play;
  std::vector<std::string_view> inSight{};
  std::vector<std::string_view> outOfSight{};
  /// When they are looked at, in seconds after the move.
  std::vector<double> lookAfter{0.5};
  /// A picture that must keep its size from the move on.
  std::string_view keepsItsSize{};
};

void PrintTo(const Moment& moment, std::ostream* out) {
  *out << moment.name;
}

Vec2 centreOf(std::string_view picture) {
  return see(picture).value().centre();
}

const std::vector<Moment> kMoments{
    {.name = "LashesPutOnAfterATapOnTheirBox",
     .scene = SceneId::phase1Eye_view2,
     .play =
         [](Player& player) {
           playThroughStep(player, kScissors);
           player.tapOn(kLashBox);
           player.drag(inWindow({400, 470}), inWindow({400, 530}));
         },
     .inSight = {"eyelash3.png"},
     .outOfSight = {kHandPicture, kRingPicture},
     .lookAfter = {2.5, 6.5}},
    // The slide along the line comes back from the laser that lies there.
    {.name = "LiftOnTheCottonWithThePlacedLaser",
     .scene = SceneId::phase1Eye_view2,
     .play =
         [](Player& player) {
           playThroughStep(player, kCotton);
           player.down(centreOf("laser_icon.png"));
           player.dragTo(inWindow({430, 480}));
           player.dragTo(centreOf(kCottonIcon));
           player.lift();
         },
     .inSight = {kHandPicture, kLevelButtonPicture},
     .outOfSight = {kLaserBadge}},
    // The hand at the box is left to show the way on.
    {.name = "TapOnTheCottonWithTheLashesTappedOut",
     .scene = SceneId::phase1Eye_view2,
     .play =
         [](Player& player) {
           playThroughStep(player, kScissors);
           player.tapOn(kLashBox);
           player.tapOn(kCottonIcon);
         },
     .inSight = {kHandPicture, kLevelButtonPicture},
     .outOfSight = {kRingPicture, kLashesBadge}},
    // The lashes stay in hand, out of sight, and nothing but their badge and ring shows the way on.
    {.name = "LiftOnTheCottonWithTheLashesMoved",
     .scene = SceneId::phase1Eye_view2,
     .play =
         [](Player& player) {
           playThroughStep(player, kScissors);
           player.down(centreOf(kLashBox));
           player.dragTo(centreOf(kCottonIcon) + Vec2{0, 30});
           player.up(centreOf(kCottonIcon));
         },
     .inSight = {kRingPicture, kLashesBadge}},
    {.name = "SharePressedWhileItsButtonPulses",
     .scene = SceneId::Main_Screen,
     .play =
         [](Player& player) {
           player.wait(0.5);
           const float restingWidth = see(kShareButton).value().box.width;
           ASSERT_TRUE(player.waitUntil([&] { return see(kShareButton).value().box.width > restingWidth * 1.02f; }));
           player.tapOn(kShareButton);
         },
     .inSight = {kShareButton},
     .lookAfter = {0.1, 0.2},
     .keepsItsSize = kShareButton},
};

class HandsAndHints : public testing::TestWithParam<Moment> {
 protected:
  HandsAndHints() { player.wait(1.5); }

  Player player{GetParam().scene};
};

INSTANTIATE_TEST_SUITE_P(, HandsAndHints, testing::ValuesIn(kMoments), testing::PrintToStringParamName());

TEST_P(HandsAndHints, ShowWhatLeadsOnAndTheWalkthroughTakesIt) {
  const Moment& moment = GetParam();
  moment.play(player);
  ASSERT_FALSE(player.finger());
  const std::optional<Seen> sized = moment.keepsItsSize.empty() ? std::nullopt : see(moment.keepsItsSize);
  double waited = 0;
  for (const double after : moment.lookAfter) {
    player.wait(after - waited);
    waited = after;
    SCOPED_TRACE(testing::Message() << after << " s after");
    for (const std::string_view picture : moment.inSight) EXPECT_TRUE(see(picture)) << picture;
    for (const std::string_view picture : moment.outOfSight) EXPECT_FALSE(see(picture)) << picture;
    if (sized) {
      EXPECT_EQ(see(moment.keepsItsSize).value().box.width, sized->box.width);
    }
  }
  EXPECT_TRUE(playScene(player));
}

}  // namespace
}  // namespace dornquill
