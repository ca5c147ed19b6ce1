#pragma once

#include "engine/Engine.h"
#include "engine/Window.h"
#include "engine/core/Application.h"

namespace engine {

/// Runs a launched application in real time: in fixed steps, however fast the display is, and asleep between them.
class MainLoop {
 public:
  /// The most steps that are taken before a frame is drawn. What a stall has cost beyond that is not made up for.
  static constexpr int kMostSteps = 4;

  MainLoop(Engine& engine, Application& application, Window& window)
      : engine_(engine), application_(application), window_(window) {}

  /// Returns when the window is closed.
  void run();

 private:
  enum class State { Shown, Minimised, Closed };

  void handle(const WindowEvent& event);
  void takeDueSteps();

  Engine& engine_;
  Application& application_;
  Window& window_;
  State state_ = State::Shown;
  Window::Seconds nextStep_{};
};

}  // namespace engine
