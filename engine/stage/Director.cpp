/*
 * Drives the stage frame by frame and owns the scenes on it. A requested scene waits in
 * nextScene_, with its transition if there is one, until runFrame has delivered input and advanced
 * the nodes; only then are scenes swapped. During a transition the old scene lives on in outgoing_
 * while scene_ is already the new one, and both go on running. draw() builds its list from
 * whichever of these are present.
 */
#include "engine/stage/Director.h"

#include "engine/Services.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/TextureCache.h"

namespace engine {

void Director::replaceScene(std::unique_ptr<Scene> scene) {
  nextScene_ = std::move(scene);
  // The latest request wins, so a transition still waiting from an earlier one must go too.
  nextTransition_.reset();
}

void Director::replaceScene(std::unique_ptr<Transition> transition) {
  // The scene is taken out while the transition pointer is still valid; the next line gives that
  // pointer away.
  nextScene_ = std::move(transition->incoming_);
  nextTransition_ = std::move(transition);
}

void Director::post(const InputEvent& event) {
  // The end of a touch gets through a pause, or the dispatcher would go on believing that the
  // finger is down.
  if (!paused_ || event.kind == InputEvent::Kind::Up) dispatcher_.post(event);
}

void Director::runFrame() {
  if (paused_) return;
  dispatcher_.deliver(transition_ ? nullptr : scene_.get());
  ++frameNumber_;
  advanceNodes();
  // Ending comes before starting, so a scene requested during the transition can start in the
  // frame in which the transition ends.
  if (transition_ && transition_->finished_) endTransition();
  if (nextScene_ && !transition_) startNextScene();
  discarded_.clear();
}

void Director::advanceNodes() {
  // The list is a snapshot: nodes added by a callback wait for the next frame, and onStage_ is
  // tested again before each call. The passes are separate, so all actions run before the first
  // timer, and all timers before the first update.
  nodes_.clear();
  for (Node* root : std::initializer_list<Node*>{outgoing_.get(), scene_.get(), transition_.get()}) {
    if (root) root->listTree(nodes_);
  }
  // A callback may take any of them off the stage.
  for (Node* node : nodes_) {
    if (node->onStage_) node->agenda_.advanceActions(frameInterval_);
  }
  for (Node* node : nodes_) {
    if (node->onStage_) node->agenda_.advanceTimers(frameInterval_);
  }
  for (Node* node : nodes_) {
    if (node->onStage_) node->update(static_cast<float>(frameInterval_));
  }
}

void Director::endTransition() {
  retire(std::move(transition_));
  retire(std::move(outgoing_));
  dispatcher_.setEnabled(true);
}

void Director::startNextScene() {
  ++scenesStarted_;
  transition_ = std::move(nextTransition_);
  std::unique_ptr<Scene> old = std::exchange(scene_, std::move(nextScene_));
  if (transition_) {
    // drawScenes takes both scenes by reference, so an empty one stands in when nothing was
    // running before.
    outgoing_ = old ? std::move(old) : Scene::create();
    transition_->enterStage();
  } else if (old) {
    retire(std::move(old));
  }
  scene_->enterStage();
}

// The order matters: the tree leaves the stage while it is still whole, then it is destroyed, and
// only then can textures that it alone held count as unused.
void Director::retire(std::unique_ptr<Node> root) {
  root->exitStage();
  root.reset();
  textures().removeUnused();
}

const DrawList& Director::draw() {
  drawList_.window = windowSize_;
  drawList_.quads.clear();
  // Left in place, the overlay of a cross-fade would carry over into later frames.
  drawList_.overlay.reset();
  if (transition_) {
    transition_->drawScenes(drawList_, *outgoing_, *scene_);
    transition_->drawTree(drawList_);
  } else if (scene_) {
    scene_->drawTree(drawList_);
  }
  return drawList_;
}

bool Director::savePicture(const Node& node, const std::string& path) const {
  // A list of its own, so the one handed out by draw() stays valid.
  DrawList list;
  list.window = windowSize_;
  node.drawTree(list);
  try {
    graphics().savePicture(list, windowSize_, path);
    return true;
  } catch (const FileError& error) {
    logWarning("cannot save \"%s\": %s", path.c_str(), error.cause());
    return false;
  }
}

}  // namespace engine
