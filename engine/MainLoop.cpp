/*
 * Each turn of the loop does one thing: it handles an event, waits for one while minimised, or
 * catches up on due steps and draws once. Pending events therefore go before any frame.
 */
#include "engine/MainLoop.h"

#include "engine/graphics/Graphics.h"

namespace engine {

void MainLoop::run() {
  nextStep_ = window_.now();
  while (state_ != State::Closed) {
    if (const auto event = window_.poll()) {
      handle(*event);
    } else if (state_ == State::Minimised) {
      window_.awaitEvent();
    } else {
      takeDueSteps();
      engine_.platform.graphics.present(engine_.director.draw());
      // With vertical sync, presenting has done the waiting already.
      window_.sleepUntil(nextStep_);
    }
  }
}

void MainLoop::handle(const WindowEvent& event) {
  using Kind = WindowEvent::Kind;
  if (event.kind == Kind::Input) {
    engine_.director.post(event.input);
  } else if (event.kind == Kind::Closed) {
    state_ = State::Closed;
  } else if (event.kind == Kind::Minimised && state_ == State::Shown) {
    state_ = State::Minimised;
    application_.enterBackground();
  } else if (event.kind == Kind::Restored && state_ == State::Minimised) {
    state_ = State::Shown;
    // The time spent minimised is not made up for.
    nextStep_ = window_.now();
    application_.enterForeground();
  }
}

void MainLoop::takeDueSteps() {
  const Window::Seconds interval(engine_.director.frameInterval());
  const Window::Seconds now = window_.now();
  for (int step = 0; step < kMostSteps && nextStep_ <= now; ++step) {
    engine_.runFrame();
    nextStep_ += interval;
  }
  // If the step limit was reached with time still owed, the rest is dropped, so a long stall slows
  // the game instead of burdening later turns.
  if (nextStep_ <= now) nextStep_ = now + interval;
}

}  // namespace engine
