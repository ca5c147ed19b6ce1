#pragma once

#include <functional>

#include "liposuction/Site.h"

namespace dornquill {

/// The suction machine, and the wand that it pumps through. It is out of sight until it is set up.
class SuctionMachine final : public Node {
 public:
  /// The seconds that the wand takes to reach the wound.
  static constexpr float kArrivalTime = 1.5f;

  SuctionMachine();

  /// Shows the machine and brings the wand to the wound. The button works once it is there.
  void setUp(const Suction& suction);
  bool takesPress(Vec2 point) const { return ready && button->contains(point); }
  /// Pumps once, and then calls back.
  void press(std::function<void()> onPumped);
  /// Whether it has pumped often enough since it was set up.
  bool isDone() const;
  void putAway();

 private:
  void buildWand();
  void addFlowLines();
  void buildCabinet();

  Node* pumpLayer = addChild(std::make_unique<Node>());  ///< the wand and its hose
  Sprite* wandHose = nullptr;
  Sprite* jarHose = nullptr;
  Sprite* button = nullptr;
  Sprite* limbOverlay = nullptr;  ///< shows the site's skin patch
  int pumpCount = 0;
  bool ready = false;
};

}  // namespace dornquill
