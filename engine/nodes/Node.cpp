/*
 * Keeps the tree of nodes: who owns whom, in which order they are drawn, and when they enter and
 * leave the stage. Drawing and listing both rely on children_ being sorted by z, which
 * insertChild() upholds. Frames are chained from a node up through its parents to the window.
 */
#include "engine/nodes/Node.h"

#include <algorithm>
#include <limits>

#include "engine/Services.h"
#include "engine/graphics/DrawList.h"
#include "engine/stage/Director.h"

namespace engine {

void Node::removeFromParent() {
  if (!parent_) return;
  if (onStage_) exitStage();
  director().discard(std::exchange(parent_, nullptr)->extractChild(*this));
}

void Node::setOpacity(int opacity) {
  opacity_ = std::clamp(opacity, 0, kOpaque);
}

void Node::setZ(int z) {
  // The new z is in place before insertChild() reads it, and the node is out of the list by then,
  // so the search there meets only sorted children.
  if (std::exchange(z_, z) != z && parent_) parent_->insertChild(parent_->extractChild(*this));
}

Rect Node::box() const {
  return toParent()(Rect{0, 0, size_.width, size_.height});
}

Affine Node::toParent() const {
  const Vec2 anchor = anchorPoint();
  // The anchor is put in place first, then the origin is moved back by it. An unscaled, unturned
  // 100 by 40 sprite anchored at its centre and positioned at (200, 100) gets its corner at (150,
  // 80).
  Affine map = Affine::placing(position_ + (anchor - placedPoint()), rotation_, scale_);
  map.origin = map(-anchor);
  return map;
}

Affine Node::toWindow() const {
  return parent_ ? parent_->toWindow() * toParent() : toParent();
}

Vec2 Node::fromWindow(Vec2 point) const {
  constexpr float kNowhere = std::numeric_limits<float>::max();
  return toWindow().unmap(point).value_or(Vec2{kNowhere, kNowhere});
}

void Node::listTree(std::vector<Node*>& nodes) {
  auto child = children_.begin();
  for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->listTree(nodes);
  nodes.push_back(this);
  for (; child != children_.end(); ++child) (*child)->listTree(nodes);
}

void Node::drawTree(DrawList& list) const {
  // An index, since appending quads may reallocate the list and void an iterator.
  const auto first = std::ssize(list.quads);
  drawBranch(list, parent_ ? parent_->toWindow() : Affine{});
  const auto quads = list.quads.begin() + first;
  if (!std::ranges::is_sorted(quads, list.quads.end(), {}, &Quad::globalZ)) {
    // Stable, so that quads of equal global z keep the order of the tree.
    std::ranges::stable_sort(quads, list.quads.end(), {}, &Quad::globalZ);
  }
}

void Node::drawBranch(DrawList& list, const Affine& parentToWindow) const {
  if (!visible_) return;
  const Affine map = parentToWindow * toParent();
  auto child = children_.begin();
  for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->drawBranch(list, map);
  draw(list, map);
  for (; child != children_.end(); ++child) (*child)->drawBranch(list, map);
}

void Node::adopt(std::unique_ptr<Node> child, int z) {
  Node& node = *child;
  node.parent_ = this;
  node.z_ = z;
  insertChild(std::move(child));
  if (onStage_) node.enterStage();
}

void Node::insertChild(std::unique_ptr<Node> child) {
  // Goes behind its equals: among z values 0, 0 and 5, a new 0 lands third.
  const auto behindHigher = std::ranges::upper_bound(children_, child->z_, {}, &Node::z_);
  children_.insert(behindHigher, std::move(child));
}

std::unique_ptr<Node> Node::extractChild(const Node& child) {
  const auto found = std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
  std::unique_ptr<Node> owned = std::move(*found);
  children_.erase(found);
  return owned;
}

void Node::enterStage() {
  std::vector<Node*> nodes;
  listTree(nodes);
  // Flags come first: a child added in an onEnter() then enters through adopt(), and is not in
  // this list to be entered twice.
  for (Node* node : nodes) node->onStage_ = true;
  for (Node* node : nodes) node->onEnter();
}

void Node::exitStage() {
  std::vector<Node*> nodes;
  listTree(nodes);
  for (Node* node : nodes) {
    node->onStage_ = false;
    node->stopActions();
    node->unscheduleAll();
  }
  for (Node* node : nodes) node->onExit();
}

}  // namespace engine
