#pragma once

#include "story/StoryCardScene.h"

namespace dornquill {

/// The card that opens level 5 with the two friends' plan.
class Popup_Conversion final : public StoryCardScene {
 public:
  Popup_Conversion();
  static std::unique_ptr<Popup_Conversion> create() { return std::make_unique<Popup_Conversion>(); }
  static std::unique_ptr<Scene> createScene() { return sceneHolding(create()); }
};

}  // namespace dornquill
