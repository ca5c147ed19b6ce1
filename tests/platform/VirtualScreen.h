#pragma once

#include <memory>
#include <string>

#include "tests/platform/Process.h"
#include "tests/platform/Support.h"

namespace testing_support {

/// An X server of its own, and the player at it. There is no window manager: this does what little of one is needed.
class VirtualScreen {
 public:
  VirtualScreen(int width, int height);
  ~VirtualScreen();

  /// "DISPLAY=...", for a Process.
  const std::string& variable() const { return variable_; }
  /// Waits for a window to show, and gives it the focus. The other functions are about that window.
  bool awaitWindow();

  Pixels look() const;
  void close() const;

  /// Real mouse events, at points of the game's 768 x 1024 frame.
  void moveMouse(engine::Vec2 point) const;
  void press() const { xdotool({"mousedown", "1"}); }
  void release() const { xdotool({"mouseup", "1"}); }
  void click(engine::Vec2 point) const;
  /// Presses and releases a key, such as "Escape".
  void hitKey(const std::string& name) const { xdotool({"key", name}); }

 private:
  struct Connection;  // keeps Xlib's macros from the tests

  void xdotool(std::vector<std::string> words) const;

  Process server_;
  std::string variable_;
  std::unique_ptr<Connection> x_;
};

}  // namespace testing_support
