#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/DrawList.h"
#include "engine/stage/EventDispatcher.h"
#include "engine/stage/Transition.h"

namespace engine {

/// Runs the stage: one scene, or two and the transition between them.
class Director {
 public:
  /// The frame that scenes are laid out in. It is stretched over the whole view.
  Size windowSize() const { return windowSize_; }
  void setDesignSize(Size size) { windowSize_ = size; }
  /// The seconds that one frame stands for.
  double frameInterval() const { return frameInterval_; }
  void setFrameInterval(double seconds) { frameInterval_ = seconds; }
  /// While paused, time stands still.
  void setPaused(bool paused) { paused_ = paused; }

  /// Changes the scene at the end of the frame, or of the transition that is under way.
  void replaceScene(std::unique_ptr<Scene> scene);
  /// Starts the transition's scene at the end of the frame. Both scenes run, without input, until it has finished.
  void replaceScene(std::unique_ptr<Transition> transition);
  bool isChangingScene() const { return transition_ || nextScene_; }

  EventDispatcher& dispatcher() { return dispatcher_; }
  /// Hands an event to the next frame. While paused, only the end of a touch is kept.
  void post(const InputEvent& event);

  /// One frame: input, actions, timers, updates, and then any scene change.
  void runFrame();
  std::uint64_t frameNumber() const { return frameNumber_; }
  /// How many scenes have been started so far.
  std::uint64_t scenesStarted() const { return scenesStarted_; }
  /// Keeps a removed node alive until the end of the frame, for the callbacks that may still be using it.
  void discard(std::unique_ptr<Node> node) { discarded_.push_back(std::move(node)); }

  /// What the stage shows now. The list is valid until the next frame or the next call.
  const DrawList& draw();
  /// Saves a node as it stands in the window, at the window's size. False, after a warning, if that fails.
  bool savePicture(const Node& node, const std::string& path) const;

 private:
  void advanceNodes();
  void endTransition();
  void startNextScene();
  void retire(std::unique_ptr<Node> root);

  Size windowSize_;
  double frameInterval_ = 1.0 / 60;
  bool paused_ = false;
  std::uint64_t frameNumber_ = 0;
  std::uint64_t scenesStarted_ = 0;
  EventDispatcher dispatcher_;

  std::unique_ptr<Scene> scene_;
  std::unique_ptr<Scene> outgoing_;
  std::unique_ptr<Transition> transition_;
  std::unique_ptr<Scene> nextScene_;
  std::unique_ptr<Transition> nextTransition_;
  std::vector<std::unique_ptr<Node>> discarded_;

  // Kept between frames for their memory.
  std::vector<Node*> nodes_;
  DrawList drawList_;
};

}  // namespace engine
