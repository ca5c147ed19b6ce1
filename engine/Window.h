#pragma once

#include <chrono>
#include <optional>

#include "engine/stage/EventDispatcher.h"

namespace engine {

struct WindowEvent {
  enum class Kind { Input, Minimised, Restored, Closed };

  Kind kind = Kind::Input;
  InputEvent input{};
};

/// Where the main loop gets its events and its time from.
class Window {
 public:
  using Seconds = std::chrono::duration<double>;

  virtual ~Window() = default;

  /// The next event, if one has happened.
  virtual std::optional<WindowEvent> poll() = 0;
  /// Sleeps until there may be something to poll.
  virtual void awaitEvent() = 0;

  /// A steady clock.
  virtual Seconds now() const = 0;
  virtual void sleepUntil(Seconds time) = 0;
};

}  // namespace engine
