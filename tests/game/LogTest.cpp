#include <ostream>
#include <string>
#include <vector>

#include "tests/game/Play.h"
#include "tests/support/Scratch.h"

namespace dornquill {
namespace {

using testing::IsSupersetOf;
using testing::Matcher;
using testing::MatchesRegex;

enum class Play { TapTheMiddle, ToTheEnd };

/// Lines that a scene writes to the log, word for word and blank for blank, when it is played so.
struct LoggedPlay {
  SceneId scene;
  Play play;
  std::vector<Matcher<std::string>> lines;
};

void PrintTo(const LoggedPlay& logged, std::ostream* out) {
  *out << nameOf(logged.scene) << (logged.play == Play::ToTheEnd ? " to the end" : " tapped");
}

class SceneLog : public testing::TestWithParam<LoggedPlay> {};

TEST_P(SceneLog, HoldsTheLinesOfWhatThePlayerDid) {
  testing_support::LogCapture log;
  Player player(GetParam().scene);
  player.wait(1.5);
  if (GetParam().play == Play::ToTheEnd) {
    ASSERT_TRUE(playScene(player));
  } else {
    player.tap(kCentre);  // the middle of the window is the middle of the squeezed scene
  }
  EXPECT_THAT(log.infos, IsSupersetOf(GetParam().lines));
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, SceneLog,
    testing::Values(LoggedPlay{SceneId::phase1Eye_view2, Play::TapTheMiddle, {" POSX --> 384 , POSY-->512  "}},
                    LoggedPlay{SceneId::phase1Eye_view2,
                               Play::ToTheEnd,
                               {MatchesRegex(" dis=[0-9]+"), MatchesRegex("current= [0-9]+\\.[0-9]{6}")}},
                    LoggedPlay{SceneId::Phase2_Face, Play::TapTheMiddle, {"POSX*384,POSY*512"}},
                    // A count of three is the third pimple or the third smudge; five botox points make the last line.
                    LoggedPlay{SceneId::Phase2_Face, Play::ToTheEnd, {"3", "botox=1", "botox=5"}},
                    LoggedPlay{
                        SceneId::Ps_lips_File, Play::ToTheEnd, {"MoverCounter=2", "MoverCounter=5", "intersect_2=1"}},
                    // The upper cut opens 3.8 per cent a point and the 27th fills it; the lower one opens 10 a point.
                    LoggedPlay{SceneId::FatGirlSurgeryView,
                               Play::ToTheEnd,
                               {"LSKnife_prgress=3.800000", "LSKnife_prgress=100.000000",
                                "LSKnife_LW_prgress=10.000000", "LSKnife_LW_prgress=100.000000"}},
                    LoggedPlay{SceneId::FaceSurgeryView, Play::TapTheMiddle, {"384.00,512.00"}}));

}  // namespace
}  // namespace dornquill
