#pragma once

#include "story/StoryCardScene.h"

namespace dornquill {

/// The card that opens level 5 with the two friends' plan.
class Popup_Conversion final : public StoryCardScene {
 public:
  Popup_Conversion();
};

}  // namespace dornquill
