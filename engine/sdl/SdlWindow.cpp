/*
 * Turns SDL's events into the engine's window events, which wait in one queue until poll() hands
 * them out singly. An SDL event may give none, one or two of them. Mouse points are changed to the
 * director's frame on the way in, and touch_ keeps the last one while a touch lasts, so that a
 * Down gets no more than one Up.
 */
#include "engine/sdl/SdlWindow.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/Services.h"
#include "engine/nodes/Layer.h"
#include "engine/sdl/View.h"
#include "engine/stage/Director.h"

namespace engine {
namespace {

Vec2 keptInFrame(Vec2 point) {
  const Size frame = director().windowSize();
  return {std::clamp(point.x, 0.0f, frame.width), std::clamp(point.y, 0.0f, frame.height)};
}

}  // namespace

SdlWindow::SdlWindow(Size shape) : shape_(shape) {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_StopTextInput();  // or a touch screen would show its keyboard
}

std::optional<WindowEvent> SdlWindow::poll() {
  // SDL is read only while the queue is empty, and an event that translates to nothing is passed
  // over for the next.
  for (SDL_Event event; events_.empty() && SDL_PollEvent(&event) != 0;) translate(event);
  if (events_.empty()) return std::nullopt;
  const WindowEvent first = events_.front();
  events_.pop_front();
  return first;
}

void SdlWindow::awaitEvent() {
  // The null leaves the event in SDL's queue for poll() to read. Events already translated do not
  // end the wait, so poll() must have returned nothing first.
  SDL_WaitEvent(nullptr);
}

Window::Seconds SdlWindow::now() const {
  return std::chrono::steady_clock::now().time_since_epoch();
}

void SdlWindow::sleepUntil(Seconds time) {
  std::this_thread::sleep_for(std::chrono::ceil<std::chrono::microseconds>(time - now()));
}

// SDL reports the first finger on a touch screen as the mouse.
void SdlWindow::translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT)
        beginTouch(toFrame(event.button.windowID, event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION: moveTouch(toFrame(event.motion.windowID, event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) endTouch();
      break;
    case SDL_KEYDOWN: translateShortcut(event.key); break;
    case SDL_KEYUP:
      if (event.key.keysym.sym == SDLK_ESCAPE) addInput({.kind = InputEvent::Kind::Key, .keyCode = kKeyBack});
      break;
    case SDL_WINDOWEVENT: translateWindowChange(event.window.event); break;
    case SDL_QUIT: events_.push_back({WindowEvent::Kind::Closed}); break;
    default: break;
  }
}

void SdlWindow::translateShortcut(const SDL_KeyboardEvent& key) {
  if (key.keysym.sym == SDLK_q && (key.keysym.mod & KMOD_CTRL) != 0) {
    events_.push_back({WindowEvent::Kind::Closed});
  } else if (key.keysym.sym == SDLK_F11 && key.repeat == 0) {
    // Repeats are ignored, or holding the key would flip the window back and forth.
    if (SDL_Window* window = SDL_GetWindowFromID(key.windowID)) sdl::toggleFullScreen(*window, shape_);
  }
}

void SdlWindow::translateWindowChange(int change) {
  switch (change) {
    case SDL_WINDOWEVENT_LEAVE:
    case SDL_WINDOWEVENT_FOCUS_LOST: endTouch(); break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      // The Up goes first, so that the touch is over before Minimised is read.
      endTouch();
      events_.push_back({WindowEvent::Kind::Minimised});
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: events_.push_back({WindowEvent::Kind::Restored}); break;
    default: break;
  }
}

Vec2 SdlWindow::toFrame(unsigned windowId, int x, int y) const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(SDL_GetWindowFromID(windowId), &width, &height);
  // A 540 x 900 shape in a 1000 x 900 window has bars 230 wide, so x = 500 is (500 - 230) / 540,
  // half the frame's width. The frame's y runs upwards: y = 225 is 0.75 of its height. Points on
  // the bars come out beyond the frame.
  const SDL_Rect view = sdl::fitted(shape_, width, height);
  const Size frame = director().windowSize();
  return {frame.width * static_cast<float>(x - view.x) / static_cast<float>(view.w),
          frame.height * static_cast<float>(view.y + view.h - y) / static_cast<float>(view.h)};
}

void SdlWindow::beginTouch(Vec2 point) {
  const bool onBars = point != keptInFrame(point);
  if (touch_ || onBars) return;
  touch_ = point;
  addInput({InputEvent::Kind::Down, point});
}

void SdlWindow::moveTouch(Vec2 point) {
  if (!touch_) return;
  // A drag onto the bars goes on along the frame's edge.
  touch_ = keptInFrame(point);
  addInput({InputEvent::Kind::Move, *touch_});
}

void SdlWindow::endTouch() {
  // Emptying touch_ here lets a release, a leave and a lost focus follow each other with a single
  // Up, at the last known point.
  if (const auto last = std::exchange(touch_, std::nullopt)) addInput({InputEvent::Kind::Up, *last});
}

}  // namespace engine
