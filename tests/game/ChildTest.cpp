#include <gmock/gmock.h>

#include "tools/child/Trial.h"

namespace dornquill {
namespace {

using testing::SizeIs;

class RandomRun : public testing::TestWithParam<std::uint64_t> {};

// Seeds whose child leaves her first scene: for another level, for a menu, and for the next scene.
INSTANTIATE_TEST_SUITE_P(, RandomRun, testing::Values(1005, 1010, 1024));

TEST_P(RandomRun, FinishesTheSceneThatItStartedInAfterTheChildHasLeftIt) {
  Trial trial(GetParam());
  trial.run();
  ASSERT_THAT(trial.finished(), SizeIs(2));
  EXPECT_NE(trial.finished().front(), trial.firstScene()) << "she stayed; the seed no longer shows the case";
  EXPECT_EQ(trial.finished().back(), trial.firstScene());
}

}  // namespace
}  // namespace dornquill
