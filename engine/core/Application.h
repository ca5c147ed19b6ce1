#pragma once

#include "engine/graphics/Graphics.h"

namespace engine {

/// What a host runs: a game's answers to the events in an app's life.
class Application {
 public:
  virtual ~Application() = default;

  /// Asked before the view is made.
  virtual ViewFormat viewFormat() const = 0;
  /// Called once, when the engine stands. Starts the first scene.
  virtual bool launch() = 0;
  virtual void enterBackground() = 0;
  virtual void enterForeground() = 0;
};

}  // namespace engine
