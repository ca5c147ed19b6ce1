/*
 * Runs one test for each entry of waits(). The fixture starts the entry's scene and lets it pop
 * in, the entry's own function brings the game to the waiting point, and the hints watched there
 * are compared with where the tool is. The walkthrough then has to finish the scene from that
 * point.
 */
#include "tests/game/Play.h"
#include "tools/walkthrough/Hints.h"
#include "tools/walkthrough/Waits.h"

// Checks each place where a step waits for the child after an interruption: the hint shows there, and leads on.
namespace dornquill {

// GoogleTest finds this by the namespace of Wait, so it has to stay outside the unnamed namespace.
// The printed name also becomes the test's name, so it must be unique and fit for an identifier.
void PrintTo(const Wait& wait, std::ostream* out) {
  *out << wait.name;
}

namespace {

class Waiting : public testing::TestWithParam<Wait> {
 protected:
  Waiting() { player.wait(kPopInTime); }

  Player player{GetParam().scene};
};

INSTANTIATE_TEST_SUITE_P(, Waiting, testing::ValuesIn(waits()), testing::PrintToStringParamName());

TEST_P(Waiting, ShowsTheWayOnFromWhereTheToolIsAndTheWalkthroughTakesIt) {
  GetParam().reach(player);
  ASSERT_TRUE(player.takesInput());
  ASSERT_FALSE(player.finger());
  const Hints hints = watchHints(player);
  const Rect tool = see(GetParam().picture).value().box;
  switch (GetParam().shows) {
    case Shows::SlideFromIt:
      // Each case asserts that its hint exists before the check below reads the optional.
      ASSERT_TRUE(hints.slide);
      EXPECT_TRUE(tool.contains(hints.slide->from));
      break;
    case Shows::HandAtIt:
      ASSERT_TRUE(hints.panelHand);
      EXPECT_LT(distanceToBox(*hints.panelHand, tool), kBeside);
      break;
    case Shows::TapsOnIt:
      ASSERT_TRUE(hints.tappingHand);
      EXPECT_TRUE(tool.contains(*hints.tappingHand));
      break;
    case Shows::ArrowAtIt:
      ASSERT_TRUE(hints.arrow);
      EXPECT_TRUE(tool.contains(*hints.arrow));
      break;
    case Shows::PulsesAlone:
      ASSERT_TRUE(hints.pulsing);
      EXPECT_EQ(hints.pulsing->name, GetParam().picture);
      EXPECT_FALSE(hints.panelHand);
      EXPECT_FALSE(hints.tappingHand || hints.slide);
      break;
  }
  EXPECT_TRUE(playScene(player));
  player.wait(3);
  // Comparing names instead of ids makes a failure readable.
  EXPECT_EQ(nameOf(player.scene()), nameOf(GetParam().after));
}

}  // namespace
}  // namespace dornquill
