/*
 * Queues input and passes it to the layers of the running scene. post() merges neighbouring moves,
 * deliver() empties the queue once a frame, followFinger() reduces touches to a single finger, and
 * dispatch() offers what is left to each layer. A layer that accepts the start of a touch is
 * marked with the touch's number, and only marked layers get its moves and its end.
 */
#include "engine/stage/EventDispatcher.h"

#include <algorithm>
#include <vector>

#include "engine/nodes/Layer.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

std::vector<Layer*> layersFrontToBack(Node& scene) {
  std::vector<Node*> nodes;
  scene.listTree(nodes);
  std::vector<Layer*> layers;
  for (Node* node : nodes) {
    if (auto* layer = dynamic_cast<Layer*>(node)) layers.push_back(layer);
  }
  // listTree gives the drawing order, so reversed it begins with the layer in front.
  std::ranges::reverse(layers);
  return layers;
}

}  // namespace

void EventDispatcher::post(const InputEvent& event) {
  // Down, Move, Move, Up is kept as Down, Move, Up, with the point of the second move.
  if (event.kind == Kind::Move && !events_.empty() && events_.back().kind == Kind::Move) events_.pop_back();
  events_.push_back(event);
}

void EventDispatcher::deliver(Node* scene) {
  for (bool moved = false; !events_.empty(); events_.pop_front()) {
    const InputEvent event = events_.front();
    // Returning skips pop_front, so the second move and everything behind it wait, in order, for
    // the next frame.
    if (event.kind == Kind::Move && std::exchange(moved, true)) return;
    // followFinger stands first so that it sees the event even if there is no scene or input is
    // off.
    if (followFinger(event.kind) && scene && enabled_) dispatch(event, *scene);
  }
}

bool EventDispatcher::followFinger(Kind kind) {
  switch (kind) {
    case Kind::Down:
      if (std::exchange(fingerDown_, true)) return false;
      // A new number outdates the claims of earlier touches without a visit to the layers.
      ++touchNumber_;
      return true;
    case Kind::Move: return fingerDown_;
    case Kind::Up: return std::exchange(fingerDown_, false);
    case Kind::Key: break;
  }
  return true;
}

void EventDispatcher::dispatch(const InputEvent& event, Node& scene) const {
  for (Layer* layer : layersFrontToBack(scene)) {
    const bool listens = event.kind == Kind::Key ? layer->keysEnabled_ : layer->touchEnabled_;
    // Tested for each layer in turn, because the callback of a layer further in front may have
    // taken this one off the stage.
    if (!listens || !layer->isOnStage()) continue;

    const Vec2 point = layer->fromWindow(event.point);
    const bool claimed = layer->claimedTouch_ == touchNumber_;
    if (event.kind == Kind::Key) {
      layer->onKeyReleased(event.keyCode);
    } else if (event.kind == Kind::Down && layer->onTouchesBegan(point)) {
      layer->claimedTouch_ = touchNumber_;
      // Layers behind are never offered this touch, so they cannot claim it and get neither its
      // moves nor its end.
      if (layer->swallowsTouches()) return;
    } else if (event.kind == Kind::Move && claimed) {
      layer->onTouchesMoved(point);
    } else if (event.kind == Kind::Up && claimed) {
      layer->onTouchesEnded(point);
    }
  }
}

}  // namespace engine
