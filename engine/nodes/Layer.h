#pragma once

#include "engine/nodes/Node.h"

namespace engine {

/// The code of the device's back key.
inline constexpr int kKeyBack = 6;

/// A node of the window's size that can take input. It scales about its centre but is placed by its bottom-left corner.
class Layer : public Node {
 public:
  Layer();
  static std::unique_ptr<Layer> create() { return std::make_unique<Layer>(); }

  /// A layer hears nothing until it is switched on. What happens while it is off is lost to it.
  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
  void setKeysEnabled(bool enabled) { keysEnabled_ = enabled; }

 protected:
  /// Points are in the layer's own frame. Return true to claim the touch, and so get its moves and its end.
  virtual bool onTouchesBegan(Vec2 /*point*/) { return false; }
  virtual void onTouchesMoved(Vec2 /*point*/) {}
  virtual void onTouchesEnded(Vec2 /*point*/) {}
  virtual void onKeyReleased(int /*keyCode*/) {}
  /// Whether a touch that this layer claims is kept from the layers behind it.
  virtual bool swallowsTouches() const { return false; }

 private:
  friend class EventDispatcher;

  Vec2 placedPoint() const final { return {}; }

  bool touchEnabled_ = false;
  bool keysEnabled_ = false;
  std::uint64_t claimedTouch_ = 0;
};

}  // namespace engine
