#pragma once

#include "lips/LipsCloseUp.h"

namespace dornquill {

/// Level 3, last scene: four stitches and a bandage.
class PS_File_2 final : public LipsCloseUp {
 public:
  PS_File_2();
  static std::unique_ptr<PS_File_2> create() { return std::make_unique<PS_File_2>(); }
  static std::unique_ptr<Scene> scene() { return sceneHolding(create()); }

 private:
  enum class ToolState {
    NeedleOnPanel,
    NeedleInHand,
    NeedleOnWound,  ///< waits for a tap
    Stitching,
    BandageOnPanel,
    BandageInHand,
    Done,
  };

  void CreateTool();

  void onTouchDown(Vec2 point) override;
  void onTouchesMoved(Vec2 point) override;
  void onTouchesEnded(Vec2 point) override;
  /// What both picks do: the prompt, the click, and the hints that lead to the wound.
  void pickTool(Sprite* icon, std::string_view prompt, int badge);
  void releaseTool(Sprite* icon);

  void pickNeedle(Vec2 point);
  void dragNeedle(Vec2 point);
  void releaseNeedle();
  void awaitStitch();
  void Stiche();
  void StichComplete();
  void finishStitches();

  void pickBandage();
  void dragBandage(Vec2 point);
  void releaseBandage();
  void level_complete();

  ToolState toolState = ToolState::NeedleOnPanel;
  int stitchCount = 0;

  Sprite* needleIcon = nullptr;
  Sprite* bandageIcon = nullptr;  ///< is dragged itself
  Sprite* woundPicture = nullptr;
  Sprite* needleInUse = nullptr;
  Sprite* creamPicture = nullptr;
};

}  // namespace dornquill
