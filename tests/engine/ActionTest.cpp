/*
 * Tests the actions that move, scale, turn, fade and time nodes. The stage tests run actions on a
 * node, let time pass with wait() or runFrames(), and then compare the node's state or the words
 * that callbacks left in notes. The expected numbers rest on 60 frames a second, so a 0.1 s action
 * takes six frames. The test of the eases needs no stage and samples the curves directly.
 */
#include "engine/actions/Actions.h"
#include "engine/nodes/ProgressBar.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

/// Lasts a tenth of a second, and tells when it gets its stop().
class Stoppable final : public TimedAction {
 public:
  explicit Stoppable(std::function<void()> onStop) : TimedAction(0.1f), onStop_(std::move(onStop)) {}
  void stop() override { onStop_(); }

 private:
  std::function<void()> onStop_;
};

ActionPtr whenStopped(std::function<void()> callback) {
  return std::make_unique<Stoppable>(std::move(callback));
}

class ActionTest : public EngineTest {
 protected:
  // The stage owns the node, and this pointer only borrows it.
  Sprite* node = stage->addChild(Sprite::create());
};

TEST_F(ActionTest, RunsOnlyWhileItsNodeIsOnTheStage) {
  auto waiting = Sprite::create();
  waiting->run(sequence(moveBy(1, {60, 0}), call(note("arrived"))));
  // Long enough for the whole move, but time off the stage does not count: after half a second on
  // it, the node is at 30 of 60.
  wait(2);
  node = stage->addChild(std::move(waiting));
  wait(0.5);
  EXPECT_THAT(node->position(), IsAt(30, 0));

  node->addChild(Sprite::create())->run(after(0.1f, note("child")));
  node->removeFromParent();
  wait(1);
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(ActionTest, ASequenceCarriesLeftOverTimeAndTakesInstantStepsInOneFrame) {
  // Each delay is shorter than a frame, so time left over must pass to the next step. The delays
  // take 0.5 s and the move another 0.5 s, 60 frames in all. After 59 frames the move has had 29
  // of its 30, which gives 60 * 29 / 30 = 58.
  node->run(sequence(repeat(100, delay(0.005f)), moveBy(0.5f, {60, 0}), vanish(), scaleTo(0, 2), call(note("end"))));
  runFrames(59);
  EXPECT_THAT(node->position(), IsAt(58, 0));
  EXPECT_THAT(notes, IsEmpty());

  // This one frame ends the move and also takes vanish(), the scaling of no length and the call.
  runFrames(1);
  EXPECT_EQ(node->position(), (Vec2{60, 0}));
  EXPECT_FALSE(node->isVisible());
  EXPECT_EQ(node->scale(), (Vec2{2, 2}));
  EXPECT_THAT(notes, ElementsAre("end"));
  EXPECT_FALSE(node->isBusy());
}

TEST_F(ActionTest, MovesAddUpAndTheLaterScalingWins) {
  node->run(moveTo(1, {100, 0}));
  node->run(scaleTo(1, 5));
  // The jump adds its 40 to the height while moveTo brings the 100 across. The group lasts as long
  // as its longest member, so the note waits for the scaling at 1 s and not for the jump at 0.5 s.
  node->run(sequence(together(jumpBy(0.5f, {0, 40}, 30, 2), scaleTo(1, 2)), call(note("longest ended"))));
  runFrames(59);
  EXPECT_THAT(notes, IsEmpty());
  runFrames(1);
  EXPECT_THAT(node->position(), IsAt(100, 40));
  EXPECT_EQ(node->scale(), (Vec2{2, 2}));
  EXPECT_THAT(notes, ElementsAre("longest ended"));
}

TEST_F(ActionTest, PathsPassTheirMiddleAndEndExactly) {
  std::vector<std::pair<ActionPtr, Vec2>> paths;
  paths.emplace_back(jumpTo(1, {100, 0}, 30, 1), Vec2{50, 30});
  // At the middle a cubic curve weighs its points 1/8, 3/8, 3/8 and 1/8: x is 37.5 + 12.5 = 50,
  // and y is 30 + 30 = 60.
  paths.emplace_back(bezierTo(1, {0, 80}, {100, 80}, {100, 0}), Vec2{50, 60});
  // Halfway, the sine eases stand at 1 - cos 45° = 0.2929 and sin 45° = 0.7071 of the way.
  paths.emplace_back(eased(Ease::SineIn, moveTo(1, {100, 0})), Vec2{29.29f, 0});
  paths.emplace_back(eased(Ease::SineOut, moveTo(1, {100, 0})), Vec2{70.71f, 0});
  for (auto& [action, middle] : paths) {
    node->setPosition({});
    node->run(std::move(action));
    wait(0.5);
    EXPECT_THAT(node->position(), IsAt(middle.x, middle.y));
    wait(0.5);
    EXPECT_EQ(node->position(), (Vec2{100, 0}));
  }
}

TEST(EaseTest, EveryEaseGoesFromZeroToOneWithoutAJump) {
  using enum Ease;
  for (const Ease ease : {Linear, SineIn, SineOut, SineInOut, BackInOut, BounceOut, ElasticOut}) {
    float last = 0;
    for (int step = 0; step <= 1000; ++step) {
      const float value = applyEase(ease, static_cast<float>(step) / 1000);
      // Allows a change of 0.02 in a thousandth of the time. As last begins at 0, step 0 also
      // checks the start. Curves may overshoot, since no range is tested.
      ASSERT_NEAR(value, last, 0.02) << "ease " << static_cast<int>(ease) << ", step " << step;
      last = value;
    }
    EXPECT_NEAR(last, 1, 1e-6);
  }
}

TEST_F(ActionTest, RotateToTakesTheShortWayAndRotateByKeepsWholeTurns) {
  node->setRotation(350);
  node->run(sequence(rotateTo(1, 30), rotateBy(1, 330)));
  wait(0.5);
  // From 350 the short way to 30 is 40 degrees forward, so the middle is 10, or 370 if whole turns
  // are kept. The remainder accepts both.
  EXPECT_NEAR(std::remainder(node->rotation(), 360), 10, 0.01);
  wait(1.5);
  // Demands that rotateTo ended at 30 itself and not at 390, and that 30 + 330 is not wrapped to
  // 0.
  EXPECT_EQ(node->rotation(), 360);
}

TEST_F(ActionTest, ProgressAndFadesStartFromThePresentValue) {
  ProgressBar* bar = stage->addChild(ProgressBar::create("", Reveal::FromLeft));
  bar->setPercentage(40);
  bar->setOpacity(100);
  bar->run(together(progressTo(*bar, 1, 80), fadeOut(1)));
  wait(0.5);
  EXPECT_NEAR(bar->percentage(), 60, 0.01);
  EXPECT_EQ(bar->opacity(), 50);
}

TEST_F(ActionTest, AFrameAnimationShowsEachPictureAndKeepsTheLast) {
  for (const char* name : {"1", "2", "3"}) content.writeBlankPicture(name, 10, 10);
  node->run(animate(*node, {"1", "2", "3"}, 0.2f));
  // Emptying the cache once the animation is made must not disturb the pictures it has yet to
  // show.
  textures().removeAll();
  // Puts every check in the middle of a 0.2 s picture. The last two, at 0.7 s and 0.9 s, come
  // after the end at 0.6 s.
  wait(0.1);
  for (const char* name : {"1", "2", "3", "3", "3"}) {
    EXPECT_THAT(drawn(), ElementsAre(name));
    wait(0.2);
  }
}

TEST_F(ActionTest, RepeatsCountExactlyAndHugeOnesCostNothing) {
  node->run(repeat(3, after(0.1f, note("thrice"))));
  // The largest 32-bit count. In 2 s only four of the half-second moves fit, hence 40, and the
  // action is still busy under its tag 7.
  node->run(repeat(4294967295, moveBy(0.5f, {10, 0})), 7);
  // A repeat that takes no time could hold a frame for all its rounds. This one and the endless
  // one below must let the frame finish.
  node->run(repeat(4294967295, appear()));
  node->run(forever(appear()));
  wait(2);
  EXPECT_EQ(notes.size(), 3);
  EXPECT_THAT(node->position(), IsAt(40, 0));
  EXPECT_TRUE(node->isBusy(7));
  EXPECT_FALSE(node->isBusy(8));
}

TEST_F(ActionTest, AnActionThatEndsGetsItsStopAndADroppedOneDoesNot) {
  node->run(whenStopped(note("ended")));
  node->run(sequence(whenStopped(note("passed")), whenStopped(note("dropped in a sequence"))));
  // By now the first action and the first step of the sequence have ended at 0.1 s. The second
  // step would end at 0.2 s, and two more frames reach only about 0.18 s, so stopActions() drops
  // it while it runs.
  wait(0.15);
  node->run(whenStopped(note("dropped alone")));
  runFrames(2);
  node->stopActions();
  EXPECT_FALSE(node->isBusy());
  wait(1);
  EXPECT_THAT(notes, ElementsAre("ended", "passed"));
}

TEST_F(ActionTest, NothingFollowsACallbackOrAStopThatClearsTheActions) {
  const auto clear = [this] { node->stopActions(); };
  const auto actions = [&] {
    return actionList(
        sequence(call(clear), call(note("after a call"))), together(call(clear), call(note("beside a call"))),
        sequence(whenStopped(clear), call(note("after a stop"))), together(whenStopped(clear), moveBy(0.1f, {6, 0})),
        forever(together(whenStopped(clear), moveBy(0.1f, {0, 6}))));
  };
  for (ActionPtr& action : actions()) {
    node->run(std::move(action));
    // Has to vanish as well, because clearing the actions drops those that run beside the one that
    // clears them.
    node->run(after(0.1f, note("another action")));
    wait(0.5);
  }
  EXPECT_THAT(notes, IsEmpty());
  // The position is not reset between rounds. Each move covers one unit a frame for six frames,
  // and the stop in the sixth comes first, which leaves 5 across from the fourth action and 5 up
  // from the fifth.
  EXPECT_THAT(node->position(), IsAt(5, 5)) << "the moves beside a stop miss their last frame";
}

TEST_F(ActionTest, ACallbackMayReplaceItsOwnActionAndRemoveItsOwnParent) {
  Sprite* child = node->addChild(Sprite::create());
  Sprite* sibling = node->addChild(Sprite::create());
  child->run(call([&] {
    child->stopActions();
    child->run(call([&] {
      node->removeFromParent();
      // The child is used after its parent has left the stage, so a removed branch must outlive
      // the callback that removes it.
      notes.emplace_back(child->isOnStage() ? "on stage" : "off stage");
    }));
  }));
  // Would fall due in the second frame. Its absence from notes shows that removing the parent
  // silences the other child too.
  sibling->run(after(2.0f / 60, note("sibling")));
  wait(1);
  EXPECT_THAT(notes, ElementsAre("off stage"));
}

}  // namespace
}  // namespace engine
