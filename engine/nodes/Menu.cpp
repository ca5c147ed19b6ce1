/*
 * Finds the item under a touch afresh at its start and at its end, so a finger that slides onto
 * another item triggers that one.
 */
#include "engine/nodes/Menu.h"

#include <algorithm>

namespace engine {
namespace {

bool isShown(const Node& node) {
  return node.isVisible() && (!node.parent() || isShown(*node.parent()));
}

}  // namespace

Sprite* Menu::addItem(std::string_view picture, std::function<void()> action) {
  items_.push_back({addChild(Sprite::create(picture)), std::move(action)});
  return items_.back().sprite;
}

void Menu::onTouchesEnded(Vec2 point) {
  if (const Item* item = itemAt(point)) item->action();
}

const Menu::Item* Menu::itemAt(Vec2 point) const {
  // Where items overlap, the one added first wins, whatever its z.
  const auto found = std::ranges::find_if(
      items_, [point](const Item& item) { return isShown(*item.sprite) && item.sprite->contains(point); });
  return found == items_.end() ? nullptr : &*found;
}

}  // namespace engine
