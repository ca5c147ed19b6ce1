#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "tests/game/Play.h"
#include "tests/support/Scratch.h"

namespace dornquill {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Matcher;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

void tapTheMiddle(Player& player) {
  player.tap(kCentre);  // the middle of the window is the middle of the squeezed scene
}

/// A finger that moves a little way to the right and lifts where it went down.
void nudgeInTheMiddle(Player& player) {
  player.down(kCentre);
  player.move(kCentre + Vec2{16, 0});
  player.up(kCentre);
}

void toTheEnd(Player& player) {
  ASSERT_TRUE(playScene(player));
}

/// The first wax strip goes on the right, where the walkthrough puts the second.
void waxRightThenLeft(Player& player) {
  const std::vector<Seen> hair = seeAll("lipsZoomMuchh.png");
  ASSERT_EQ(hair.size(), 2u);
  const auto [left, right] = std::ranges::minmax(hair, {}, [](const Seen& seen) { return seen.box.centre().x; });
  for (const Seen& side : {right, left}) {
    player.drag(see("lipsZoomWaxBox.png").value().centre(), side.box.centre() - Vec2{0, 40});
    player.wait(1);
  }
}

constexpr Vec2 kNowhere{700, 750};

/// The knife goes back from where it was let go of, off its line; then a tap on the same place, with nothing in hand.
void knifeLetGoOffItsLineThenATap(Player& player) {
  playThroughStep(player, 6);
  player.down(see("lipsZoomKnife.png").value().centre());
  player.move(inWindow(kNowhere));  // in one leap, over nothing that it would cut
  player.up(inWindow(kNowhere));
  player.tap(inWindow(kNowhere));
}

/// What a scene writes to the log, word for word and blank for blank, when it is played so.
struct LoggedPlay {
  SceneId scene;
  void (*play)(Player&);
  Matcher<const std::vector<std::string>&> log;
};

void PrintTo(const LoggedPlay& logged, std::ostream* out) {
  *out << nameOf(logged.scene);
}

class SceneLog : public testing::TestWithParam<LoggedPlay> {};

TEST_P(SceneLog, HoldsTheLinesOfWhatThePlayerDid) {
  testing_support::LogCapture log;
  Player player(GetParam().scene);
  player.wait(1.5);
  GetParam().play(player);
  EXPECT_THAT(log.infos, GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, SceneLog,
    testing::Values(
        LoggedPlay{SceneId::phase1Eye_view2, nudgeInTheMiddle,
                   IsSupersetOf({" POSX --> 400 , POSY-->512  ", " POSX --> 384 , POSY-->512  "})},
        LoggedPlay{SceneId::phase1Eye_view2, toTheEnd,
                   IsSupersetOf({MatchesRegex(" dis=[0-9]+"), MatchesRegex("current= [0-9]+\\.[0-9]{6}")})},
        // The checklist logs the same tap in its own frame, 44 points higher.
        LoggedPlay{SceneId::Phase2_Face, tapTheMiddle, IsSupersetOf({"POSX*384,POSY*512"})},
        // A count of three is the third pimple or the third smudge; five botox points make the last line.
        LoggedPlay{SceneId::Phase2_Face, toTheEnd, IsSupersetOf({"3", "botox=1", "botox=5"})},
        // The walkthrough lays the first strip on the left, which is not logged, and the second on the right.
        LoggedPlay{SceneId::Ps_lips_File, toTheEnd,
                   AllOf(IsSupersetOf({"MoverCounter=2", "MoverCounter=5", "intersect_2=1"}),
                         Not(Contains(StartsWith("intersect_tag"))), Not(Contains("intersect_1=1")))},
        LoggedPlay{SceneId::Ps_lips_File, waxRightThenLeft,
                   AllOf(Contains("intersect_tag_1_2=1"), Contains("intersect_1=1"), Not(Contains("intersect_2=1")))},
        // In the lip scenes the checklist's frame is the scene's own, so each lift is logged twice.
        LoggedPlay{SceneId::Phase3_Lips1, tapTheMiddle, Contains("POSX*384,POSY*512").Times(2)},
        LoggedPlay{SceneId::Ps_lips_File, tapTheMiddle, Contains("POSX*384,POSY*512").Times(2)},
        // The knife's release alone is left to the checklist.
        LoggedPlay{SceneId::Ps_lips_File, knifeLetGoOffItsLineThenATap, Contains("POSX*700,POSY*750").Times(3)},
        LoggedPlay{SceneId::PS_File_2, tapTheMiddle, Contains("POSX*384,POSY*512").Times(2)},
        // The checklist logs each lift too, in a frame that here is the scene's own.
        LoggedPlay{SceneId::Phase4_Nose2, tapTheMiddle, Contains("POSX*384,POSY*512").Times(2)},
        // The upper cut opens 3.8 per cent a point and the 27th fills it; the lower one opens 10 a point.
        LoggedPlay{SceneId::FatGirlSurgeryView, toTheEnd,
                   IsSupersetOf({"LSKnife_prgress=3.800000", "LSKnife_prgress=100.000000",
                                 "LSKnife_LW_prgress=10.000000", "LSKnife_LW_prgress=100.000000"})},
        // Its mirror image cuts the same places, and logs none of it.
        LoggedPlay{SceneId::FatGirlSurgeryViewPart2, toTheEnd, Not(Contains(StartsWith("LSKnife")))},
        LoggedPlay{SceneId::FaceSurgeryView, tapTheMiddle, IsSupersetOf({"384.00,512.00"})}));

}  // namespace
}  // namespace dornquill
