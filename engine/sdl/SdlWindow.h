#pragma once

#include <deque>

#include "engine/Window.h"

union SDL_Event;
struct SDL_KeyboardEvent;

namespace engine {

/// The events of the view that SdlGraphics has opened. The left button or a finger is the touch, and Escape is the
/// back key. A touch also ends when it leaves the window, or the window loses the focus. Ctrl+Q closes the window and
/// F11 switches it between a window and the full screen; the game sees neither key.
class SdlWindow final : public Window {
 public:
  /// `shape` is the view's, as in ViewSettings.
  explicit SdlWindow(Size shape);

  std::optional<WindowEvent> poll() override;
  void awaitEvent() override;
  Seconds now() const override;
  void sleepUntil(Seconds time) override;

 private:
  void translate(const SDL_Event& event);
  void translateShortcut(const SDL_KeyboardEvent& key);
  void translateWindowChange(int change);
  /// The point in the director's frame that is under a point of the window.
  Vec2 toFrame(unsigned windowId, int x, int y) const;
  void beginTouch(Vec2 point);
  void moveTouch(Vec2 point);
  void endTouch();
  void addInput(const InputEvent& input) { events_.push_back({WindowEvent::Kind::Input, input}); }

  Size shape_;
  std::optional<Vec2> touch_;  ///< where the finger is, while it is down
  std::deque<WindowEvent> events_;
};

}  // namespace engine
