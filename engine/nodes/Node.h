#pragma once

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/nodes/Agenda.h"

namespace engine {

struct DrawList;

inline constexpr int kOpaque = 255;

/// A thing on the stage. It owns its children; every other pointer to a node only borrows it.
class Node {
 public:
  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node() = default;

  /// Children are drawn by z, then in order of arrival; those below 0 behind their parent.
  template <std::derived_from<Node> T>
  T* addChild(std::unique_ptr<T> child, int z = 0) {
    T* borrowed = child.get();
    adopt(std::move(child), z);
    return borrowed;
  }
  /// Takes the node off the stage now, and destroys it at the end of the frame.
  void removeFromParent();
  Node* parent() const { return parent_; }

  /// Where the anchor lies, measured from the parent's bottom-left corner.
  Vec2 position() const { return position_; }
  void setPosition(Vec2 position) { position_ = position; }
  /// Negative scales mirror.
  Vec2 scale() const { return scale_; }
  void setScale(Vec2 scale) { scale_ = scale; }
  void setScale(float scale) { scale_ = {scale, scale}; }
  void setScaleX(float scale) { scale_.x = scale; }
  void setScaleY(float scale) { scale_.y = scale; }
  /// Clockwise degrees, kept as set.
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  /// The point that the node turns and scales about, in fractions of its size.
  void setAnchor(Vec2 anchor) { anchor_ = anchor; }
  Size size() const { return size_; }

  /// From 0 to 255. Children do not inherit it.
  int opacity() const { return opacity_; }
  void setOpacity(int opacity);
  /// A hidden node hides its children, too.
  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  void show() { visible_ = true; }
  void hide() { visible_ = false; }
  /// A changed z counts as a new arrival.
  int z() const { return z_; }
  void setZ(int z);
  /// Draws the node above everything of a lower global z in its scene.
  void setGlobalZ(int z) { globalZ_ = z; }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

  /// The upright box round the node in its parent's frame, whether it is visible or not.
  Rect box() const;
  bool contains(Vec2 point) const { return box().contains(point); }
  bool meets(const Rect& rect) const { return box().meets(rect); }
  bool meets(const Node& sibling) const { return meets(sibling.box()); }
  Affine toParent() const;
  Affine toWindow() const;
  /// A point of the window in this node's frame. For a node at scale 0 it is one that no box contains.
  Vec2 fromWindow(Vec2 point) const;

  /// Runs an action beside those that run already, for as long as the node is on the stage.
  void run(ActionPtr action, int tag = 0) { agenda_.addAction(std::move(action), tag); }
  /// Drops every action where it stands, without its stop().
  void stopActions() { agenda_.dropActions(); }
  /// Whether the node runs an action; with a tag, one that carries it.
  bool isBusy(std::optional<int> tag = std::nullopt) const { return agenda_.hasAction(tag); }

  /// Calls a method of this node later. Asking again for a pending one keeps its first deadline.
  template <std::derived_from<Node> T>
  void scheduleOnce(float seconds, void (T::*method)()) {
    agenda_.addTimer(static_cast<Agenda::Callback>(method), seconds, false);
  }
  /// Calls a method of this node at every interval; 0 is every frame.
  template <std::derived_from<Node> T>
  void schedule(float interval, void (T::*method)()) {
    agenda_.addTimer(static_cast<Agenda::Callback>(method), interval, true);
  }
  template <std::derived_from<Node> T>
  void unschedule(void (T::*method)()) {
    agenda_.dropTimer(static_cast<Agenda::Callback>(method));
  }
  void unscheduleAll() { agenda_.dropTimers(); }

  bool isOnStage() const { return onStage_; }
  /// Appends this node and all below it, in drawing order.
  void listTree(std::vector<Node*>& nodes);
  /// Appends the quads of this node and all below it.
  void drawTree(DrawList& list) const;

 protected:
  void setSize(Size size) { size_ = size; }
  int globalZ() const { return globalZ_; }
  /// White at the node's opacity.
  Color tint() const { return {.a = static_cast<std::uint8_t>(opacity_)}; }

  /// The point of the node's own frame that position() places. For most nodes it is the anchor.
  virtual Vec2 placedPoint() const { return anchorPoint(); }
  virtual void onEnter() {}
  virtual void onExit() {}
  /// Called in every frame on the stage, after the actions and timers.
  virtual void update(float /*seconds*/) {}
  /// Appends the node's own quads.
  virtual void draw(DrawList& /*list*/, const Affine& /*toWindow*/) const {}

 private:
  friend class Director;

  Vec2 anchorPoint() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
  void adopt(std::unique_ptr<Node> child, int z);
  void insertChild(std::unique_ptr<Node> child);
  std::unique_ptr<Node> extractChild(const Node& child);
  void enterStage();
  void exitStage();
  void drawBranch(DrawList& list, const Affine& parentToWindow) const;

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;  ///< in drawing order
  Agenda agenda_{*this};
  Vec2 position_;
  Vec2 scale_{1, 1};
  Vec2 anchor_;
  Size size_;
  float rotation_ = 0;
  int opacity_ = kOpaque;
  int z_ = 0;
  int globalZ_ = 0;
  int tag_ = 0;
  bool visible_ = true;
  bool onStage_ = false;
};

}  // namespace engine
