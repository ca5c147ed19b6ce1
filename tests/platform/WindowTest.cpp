/*
 * Pushes made-up SDL events into the queue and checks what SdlWindow makes of them. take() polls
 * the window until nothing is left and writes the results as one line of text, so that a test
 * compares kinds, points and order together. It also empties the queue, so a test can take one
 * stage after another.
 */
#include <SDL.h>

#include "engine/sdl/Sdl.h"
#include "engine/sdl/SdlWindow.h"
#include "tests/platform/Support.h"
#include "tests/support/StageTest.h"

namespace engine {
namespace {

using namespace testing;

/// A window of 500 x 500, in which the view of 300 x 500 lies between bars of 100.
class WindowTest : public testing_support::StageTest {
 protected:
  // Throws away the events that came from creating the window, which would otherwise stand before
  // the first ones of a test.
  WindowTest() { take(); }

  void button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
    push({.button = {type, 0, SDL_GetWindowID(real.get()), 0, which, 0, 1, 0, x, y}});
  }
  void move(int x, int y) { push({.motion = {SDL_MOUSEMOTION, 0, SDL_GetWindowID(real.get()), 0, 0, x, y, 0, 0}}); }
  static void change(Uint8 what) { push({.window = {SDL_WINDOWEVENT, 0, 0, what, 0, 0, 0, 0, 0}}); }
  static void key(Uint32 type, SDL_Keycode code, Uint16 modifiers = KMOD_NONE) {
    push({.key = {type, 0, 0, 0, 0, 0, 0, {{}, code, modifiers, 0}}});
  }
  static void push(SDL_Event event) { SDL_PushEvent(&event); }

  std::string take() {
    std::ostringstream text;
    while (const auto event = window.poll()) {
      // The input has a meaning just for events of kind Input; the others are told by their kind
      // alone.
      const auto [kind, point, keyCode] = event->input;
      if (event->kind != WindowEvent::Kind::Input) {
        text << std::array{"", "minimised", "restored", "closed"}.at(static_cast<int>(event->kind));
      } else if (kind == InputEvent::Kind::Key) {
        text << "key " << keyCode;
      } else {
        text << std::array{"down ", "move ", "up "}.at(static_cast<int>(kind)) << point.x << ' ' << point.y;
      }
      text << ';';
    }
    return text.str();
  }

  // The order counts: SDL reads the driver's name when video starts, and a window can be created
  // only after that. Destruction runs the other way, with the variable put back last.
  testing_support::ScopedVariable driver{"SDL_VIDEODRIVER", "dummy"};
  sdl::Subsystem video{SDL_INIT_VIDEO};
  sdl::Owned<SDL_Window, SDL_DestroyWindow> real{SDL_CreateWindow("", 0, 0, 500, 500, 0)};
  SdlWindow window{{3, 5}};
};

TEST_F(WindowTest, TheLeftButtonIsTheTouchWithinTheBars) {
  // None of these is a touch: a move with no button down, the right button, and a press at x 50,
  // within the left bar.
  move(200, 200);
  button(SDL_MOUSEBUTTONDOWN, 250, 250, SDL_BUTTON_RIGHT);
  button(SDL_MOUSEBUTTONDOWN, 50, 250);
  button(SDL_MOUSEBUTTONUP, 50, 250);
  EXPECT_EQ(take(), "");

  // Less the bar, x is 75 of 300, a quarter of 768, which is 192. From the top, y is a quarter of
  // 500, so three quarters of 1024 from the bottom, 768. The move to x 450 lies in the right bar
  // and is held to the edge, 768, and the right button's release does not end the touch.
  button(SDL_MOUSEBUTTONDOWN, 175, 125);
  button(SDL_MOUSEBUTTONUP, 175, 125, SDL_BUTTON_RIGHT);
  move(450, 500);
  button(SDL_MOUSEBUTTONUP, 450, 500);
  EXPECT_EQ(take(), "down 192 768;move 768 0;up 768 0;");
}

TEST_F(WindowTest, ADragEndsOnceWhenTheWindowLosesIt) {
  for (const Uint8 loss : {SDL_WINDOWEVENT_LEAVE, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
    button(SDL_MOUSEBUTTONDOWN, 250, 250);
    change(loss);
    move(200, 200);
    button(SDL_MOUSEBUTTONUP, 200, 200);
    // The drag ends where it last was, at the centre, and the later move and release add nothing.
    // Minimising is also told as an event of its own.
    EXPECT_THAT(take(), MatchesRegex("down 384 512;up 384 512;(minimised;)?"));
  }
}

TEST_F(WindowTest, OnlyEscapeIsPassedOnAndTheWindowsLifeIsTold) {
  for (const SDL_Keycode code : {SDLK_SPACE, SDLK_ESCAPE, SDLK_LALT, SDLK_F11, SDLK_q}) {
    key(SDL_KEYDOWN, code);
    key(SDL_KEYUP, code);
  }
  change(SDL_WINDOWEVENT_MINIMIZED);
  change(SDL_WINDOWEVENT_RESTORED);
  push({.type = SDL_QUIT});
  // Ten key events went in and one came out, so neither the other keys nor a release is passed on.
  EXPECT_EQ(take(), "key 6;minimised;restored;closed;");

  // The same key gave nothing above without Ctrl. With it, press and release together close the
  // window once.
  key(SDL_KEYDOWN, SDLK_q, KMOD_RCTRL);
  key(SDL_KEYUP, SDLK_q, KMOD_RCTRL);
  EXPECT_EQ(take(), "closed;");
}

}  // namespace
}  // namespace engine
