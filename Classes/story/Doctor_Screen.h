#pragma once

#include "story/StoryScene.h"

namespace dornquill {

/// The doctor and the nurse join the patient in the office. A tap anywhere starts the surgery.
class Doctor_Screen final : public StoryScene {
 public:
  Doctor_Screen();
  static std::unique_ptr<Doctor_Screen> create() { return std::make_unique<Doctor_Screen>(); }
  static std::unique_ptr<Scene> createScene() { return sceneHolding(create()); }

 private:
  void onTouchDown(Vec2 point) override;
};

}  // namespace dornquill
