#pragma once

#include "story/StoryScene.h"

namespace dornquill {

/// The doctor and the nurse join the patient in the office. A tap anywhere starts the surgery.
class Doctor_Screen final : public StoryScene {
 public:
  Doctor_Screen();

 private:
  void onTouchDown(Vec2 point) override;
};

}  // namespace dornquill
