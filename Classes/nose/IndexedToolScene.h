#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "surgery/SurgeryScene.h"

namespace dornquill {

/// A close-up of the nose, whose tools are used strictly from left to right. This class picks each tool up, puts it
/// back and offers the next one; the scene says what the tool does in between.
class IndexedToolScene : public SurgeryScene {
 public:
  struct Tool {
    std::string_view iconPicture;
    Vec2 iconAt;
    Vec2 handAt;  ///< of the hand that points at the icon
    std::string_view inUsePicture;
    float inUseScale = 1;
    Vec2 carriedAt{};  ///< from the finger
    Vec2 ring;
    std::string_view prompt{};  ///< spoken at the first pick
    bool promptHushes = true;   ///< silences every other sound first
    bool iconStays = false;     ///< the icon is a supply, which is still there while the tool is in use
  };

 protected:
  /// What the tool whose turn it is does now.
  enum class ToolState {
    OnPanel,
    InHand,   ///< follows the finger, and goes back if that lifts
    Placed,   ///< lies on the patient and waits for a touch
    Guided,   ///< lies on the patient, and the finger works it
    Working,  ///< goes on by itself and takes no touch
  };

  explicit IndexedToolScene(SceneId id);

  void addPanel();
  /// Adds the icons, the hand, and a badge for each tool from a pattern with "%d". The first tool can be picked.
  void addIcons(std::span<const Tool> allTools, std::string_view badges);
  /// Adds the sprites that the finger drags, hidden.
  void addToolSprites();

  /// The tool leaves the panel for the finger.
  virtual void StartTool(Vec2 point);
  /// The tool goes back to the panel, to be picked again.
  virtual void EndTool();
  /// The tool is done with, and the next one is offered. Not for the last tool.
  void CompleteTool();
  /// Points the hand at the tool that follows.
  void indication();
  /// Puts the ring on the tool's target.
  virtual void ShowHint();

  /// The tool in hand has just been moved along with the finger.
  virtual void onToolDragged(Vec2 point) = 0;
  /// A touch anywhere, while the tool is placed.
  virtual void onTouchWhilePlaced(Vec2 point) = 0;
  /// A lift, once a tool in hand has been put back.
  virtual void onLift() {}
  void onTouchesMoved(Vec2 point) override;
  void onTouchesEnded(Vec2 point) final;

  ToolState toolState = ToolState::OnPanel;
  int nextTool = 0;  ///< the index of the tool whose turn it is
  std::vector<Sprite*> toolIcons;
  std::vector<Sprite*> toolSprites;
  Sprite* nextButton = nullptr;

 private:
  void onTouchDown(Vec2 point) final;
  void pickTool(Vec2 point);

  std::span<const Tool> tools;  ///< the scene's constant table
};

}  // namespace dornquill
