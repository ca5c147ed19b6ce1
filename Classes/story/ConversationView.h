#pragma once

#include <cstddef>

#include "engine/nodes/Label.h"
#include "story/StoryScene.h"

namespace dornquill {

class ParticleSetup;

/// The two friends talk. The next button brings each line after the first.
class ConversationView final : public StoryScene {
 public:
  ConversationView();
  static std::unique_ptr<ConversationView> create() { return std::make_unique<ConversationView>(); }
  static std::unique_ptr<Scene> createScene() { return sceneHolding(create()); }

 private:
  void addPanel();

  void onTouchDown(Vec2 point) override;
  /// Plays the line that lineNumber names.
  void Conversation();
  void Story_Popup(std::string_view text, float indent);
  void fallSilent();
  void ViewComplete(float wait);

  ParticleSetup* particles = nullptr;
  SkeletonAnimation* friends = nullptr;
  Sprite* panel = nullptr;
  Label* label = nullptr;
  Sprite* nextButton = nullptr;
  std::size_t lineNumber = 0;
};

}  // namespace dornquill
