/*
 * Checks which listeners hear posted touches and keys, in what order, and when events are dropped
 * or put off. Listeners write into one shared list of notes; frame() posts events, runs one frame,
 * then returns and empties the list, so an expectation covers a single frame. A touch belongs to
 * those that claimed its start, and several tests break that bond by switching input off, pausing,
 * or removing a listener.
 */
#include "engine/nodes/Menu.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using enum InputEvent::Kind;

/// Notes what it hears as "name event x".
struct Listener final : Layer {
  Listener(std::string ownName, std::vector<std::string>& heard) : name(std::move(ownName)), notes(heard) {
    setTouchEnabled(true);
    setKeysEnabled(true);
  }

  bool onTouchesBegan(Vec2 point) override {
    hear("down", point.x);
    // Returning false gives the touch up: its moves and its end then go to others only.
    return claims;
  }
  void onTouchesMoved(Vec2 point) override { hear("move", point.x); }
  void onTouchesEnded(Vec2 point) override { hear("up", point.x); }
  void onKeyReleased(int keyCode) override { hear("key", keyCode); }

  void hear(const std::string& event, double number) {
    notes.push_back(name + " " + event + " " + std::to_string(std::lround(number)));
    // Called last, so that the note is already written when the call takes this listener off the
    // stage.
    if (then) then();
  }

  std::string name;
  // Refers to the fixture's list, which has to outlive the listener. Sharing one list shows the
  // order between listeners too.
  std::vector<std::string>& notes;
  bool claims = true;
  std::function<void()> then;
};

class InputTest : public EngineTest {
 protected:
  Listener* listen(const std::string& name, int z = 0) {
    return stage->addChild(std::make_unique<Listener>(name, notes), z);
  }

  /// Posts touch events at these x, runs one frame and returns what was heard.
  std::vector<std::string> frame(const std::vector<std::pair<InputEvent::Kind, float>>& touches = {}) {
    // The key code goes with touches as well, but only a Key event is heard with it, as "key 6".
    for (const auto& [kind, x] : touches) director().post({kind, {x, 0}, kKeyBack});
    runFrames(1);
    return std::exchange(notes, {});
  }

  // Initialised after the base class, whose stage and notes listen() needs.
  Listener* scene = listen("scene");
};

TEST_F(InputTest, AllListenersAreAskedFrontToBackAndOnlyClaimersHearTheRest) {
  // The layer is 768 wide and mirrored about its centre, so it hears 8 as 768 - 8 = 760, and 9 as
  // 759.
  listen("back", -1)->setScaleX(-1);
  listen("front", 1)->claims = false;
  EXPECT_THAT(frame({{Down, 8}}), ElementsAre("front down 8", "scene down 8", "back down 760"));
  EXPECT_THAT(frame({{Move, 9}, {Up, 9}}), ElementsAre("scene move 9", "back move 759", "scene up 9", "back up 759"));
  // Keys go to all three: "front" hears one too, though it claims no touches.
  EXPECT_THAT(frame({{Key, 0}}), ElementsAre("front key 6", "scene key 6", "back key 6"));
}

TEST_F(InputTest, AMenuKeepsTheTouchesOnItsVisibleItems) {
  content.writeBlankPicture("button", 20, 20);
  Menu* menu = scene->addChild(Menu::create());
  menu->setPosition({100, 0});
  menu->addItem("button", note("pressed"));
  // The button is 20 wide about x = 100, so both its edges, 110 and 90, count as on it.
  EXPECT_THAT(frame({{Down, 110}, {Up, 90}}), ElementsAre("pressed"));
  // The menu claimed this touch, so the scene hears nothing of it, and a release away from the
  // button presses nothing.
  EXPECT_THAT(frame({{Down, 100}, {Move, 150}, {Up, 150}}), IsEmpty());
  EXPECT_THAT(frame({{Down, 150}, {Up, 100}}), ElementsAre("scene down 150", "scene up 100"));

  menu->hide();
  EXPECT_THAT(frame({{Down, 100}, {Up, 100}}), ElementsAre("scene down 100", "scene up 100"));
}

TEST_F(InputTest, FollowsOneFingerAndDeliversAtMostOneMoveInAFrame) {
  // The move and the lift have no touch to belong to, and the second finger is ignored while the
  // first is down.
  EXPECT_THAT(frame({{Move, 1}, {Up, 1}, {Down, 2}, {Down, 3}}), ElementsAre("scene down 2"));
  // Moves 4 and 5 become one. Move 7 would be the frame's second, so it waits for the next frame,
  // and the lift behind it waits too to keep the order.
  EXPECT_THAT(frame({{Move, 4}, {Move, 5}, {Up, 5}, {Down, 6}, {Move, 7}, {Up, 7}}),
              ElementsAre("scene move 5", "scene up 5", "scene down 6"));
  EXPECT_THAT(frame(), ElementsAre("scene move 7", "scene up 7"));
}

TEST_F(InputTest, WhileTheDispatcherOrTheListenerIsOffEventsAreDropped) {
  const std::vector<std::function<void(bool)>> switches{[](bool on) { director().dispatcher().setEnabled(on); },
                                                        [this](bool on) { scene->setTouchEnabled(on); }};
  for (const auto& setOn : switches) {
    frame({{Down, 1}});
    setOn(false);
    EXPECT_THAT(frame({{Move, 2}}), IsEmpty());
    setOn(true);
    EXPECT_THAT(frame({{Move, 3}}), ElementsAre("scene move 3")) << "a finger that stayed down goes on moving";

    setOn(false);
    // The new touch begins unheard, so nobody claims it, and its move and lift below find no
    // listener.
    EXPECT_THAT(frame({{Up, 4}, {Down, 5}}), IsEmpty());
    setOn(true);
    EXPECT_THAT(frame({{Move, 6}, {Up, 6}}), IsEmpty()) << "the old claim does not hold for the new touch";
    EXPECT_THAT(frame({{Down, 7}, {Up, 7}}), ElementsAre("scene down 7", "scene up 7"));
  }
}

TEST_F(InputTest, AFingerLiftedInTheBackgroundStillEndsItsDrag) {
  frame({{Down, 1}});
  director().setPaused(true);
  // Of these four only the lift is kept for later. Without it the scene would go on waiting for
  // its drag to end.
  EXPECT_THAT(frame({{Move, 2}, {Up, 3}, {Down, 4}, {Key, 0}}), IsEmpty());
  director().setPaused(false);
  EXPECT_THAT(frame(), ElementsAre("scene up 3"));
}

TEST_F(InputTest, AListenerMayRemoveItselfAndThoseBehindIt) {
  // It has the scene's z but arrived later, so it is asked first, and both are gone before the
  // scene's turn.
  Listener* front = listen("front");
  front->then = [&] {
    front->removeFromParent();
    scene->removeFromParent();
  };
  EXPECT_THAT(frame({{Down, 1}, {Up, 1}}), ElementsAre("front down 1"));
}

TEST_F(InputTest, ATransitionHasInputOffFromItsStartToItsEnd) {
  auto next = Scene::create();
  next->addChild(std::make_unique<Listener>("next", notes));
  director().dispatcher().setEnabled(false);
  director().replaceScene(fadeTransition(0.5f, std::move(next)));
  runFrames(1);
  director().dispatcher().setEnabled(true);
  // Half a second is 30 frames at sixty a second: one has run and 29 follow. Input stays off in
  // them although the dispatcher was switched on just above.
  for (int i = 0; i < 29; ++i) EXPECT_THAT(frame({{Down, 1}, {Up, 1}, {Key, 0}}), IsEmpty());

  director().dispatcher().setEnabled(false);
  runFrames(1);
  EXPECT_THAT(frame({{Down, 2}}), ElementsAre("next down 2")) << "its end switches the dispatcher on";
}

}  // namespace
}  // namespace engine
