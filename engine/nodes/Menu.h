#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/nodes/Layer.h"
#include "engine/nodes/Sprite.h"

namespace engine {

/// Buttons that keep their touches to themselves. An item acts when the finger lifts on it.
class Menu final : public Layer {
 public:
  Menu() { setTouchEnabled(true); }
  static std::unique_ptr<Menu> create() { return std::make_unique<Menu>(); }

  /// Adds a button, centred on the menu's position.
  Sprite* addItem(std::string_view picture, std::function<void()> action);

 private:
  struct Item {
    Sprite* sprite = nullptr;
    std::function<void()> action;
  };

  bool onTouchesBegan(Vec2 point) override { return itemAt(point) != nullptr; }
  void onTouchesEnded(Vec2 point) override;
  bool swallowsTouches() const override { return true; }
  const Item* itemAt(Vec2 point) const;

  std::vector<Item> items_;
};

}  // namespace engine
