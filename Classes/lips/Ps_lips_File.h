#pragma once

#include <array>

#include "lips/LipsCloseUp.h"

namespace dornquill {

/// Level 3, second scene: wax the upper lip, then clean, cut and fill the lower one.
class Ps_lips_File final : public LipsCloseUp {
 public:
  Ps_lips_File();

 private:
  enum class Step {
    Wax,
    WaxSetting,  ///< both strips are laid
    Cotton,
    PlaceKnife,
    Cut,
    SyringeToBottle,
    TapToFill,
    Filling,
    SyringeToCut,
    TapToInject,
    Injecting,
  };

  enum Badge { kWaxBadge = 1, kCottonBadge, kKnifeBadge, kFillBadge };
  enum ChecklistEntry { kInjected = 2, kWaxed = 5, kCleaned = 6, kCutOpen = 7 };

  /// One half of the upper lip.
  struct Side {
    Vec2 ring;
    Vec2 burst;
    HintAnimation* overlay = nullptr;  ///< an overlay has one ring, so each side has its own
    Sprite* hair = nullptr;
    Sprite* appliedStrip = nullptr;
    Sprite* pulledStrip = nullptr;
    bool pending = true;  ///< no strip has been laid on it
  };

  static constexpr Vec2 kLowerLipRing{399, 502};
  static constexpr int kDraggedZ = 100;
  static constexpr std::string_view kCottonPicture = "lipsZoomCotton.png";
  static constexpr std::string_view kSyringeIconPicture = "lipsPanelInjection.png";
  static constexpr std::string_view kLipsFrames = "lipsZoomLips%d.png";

  void createPanel();
  void onTouchDown(Vec2 point) override;
  void onTouchesMoved(Vec2 point) override;
  void onTouchesEnded(Vec2 point) override;
  /// The finger takes hold of the step's tool, and the hand that pointed at it goes.
  void takeTool();
  /// The tool leaves the finger, and the hints that went with it go.
  void letGo();

  // Ps_lips_FileWax.cpp

  void createUpperLip();
  void pickStrip();
  void dragStrip(Vec2 point);
  void layStrip(Side& side);
  void putStripAway();
  void offerStrip();
  void removeHair(const Side& side);
  void sndWax();
  void tool1_complitel();

  // Ps_lips_FileCut.cpp

  void createLowerLip();
  void pickCotton();
  void dragCotton(Vec2 point);
  void putCottonBack();
  void releaseCotton();
  void finishCotton();

  void pickKnife(Vec2 point);
  void dragKnife(Vec2 point);
  void releaseKnife();
  /// The slide along the rest of the cut, from where the knife stands.
  void awaitCut();
  void grabKnife(Vec2 point);
  void cut(Vec2 point);
  void finishCut();

  // Ps_lips_FileSyringe.cpp

  void createSyringe();
  void pickEmptySyringe();
  void pickFullSyringe();
  void carrySyringe(Vec2 point, Vec2 tipOffset);
  void dragSyringeToBottle(Vec2 point);
  void dragSyringeToCut(Vec2 point);
  void releaseSyringe();
  void returnSyringe(std::string_view picture, Vec2 position, float rotation);
  void syringe1_animation();
  void release_syringe1();
  void syringe2_animation();
  void lip_animation();
  void release_syringe2();
  void view_change();

  Step step = Step::Wax;
  bool toolHeld = false;  ///< the finger holds the tool of the step
  float grabOffset = 0;   ///< from the finger's x to the knife's, during the cut

  Sprite* waxBox = nullptr;
  Sprite* cottonIcon = nullptr;  ///< is dragged itself
  Sprite* knifeIcon = nullptr;
  Sprite* injectionIcon = nullptr;

  std::array<Side, 2> sides;
  Sprite* lipsPicture = nullptr;
  Sprite* markerLine = nullptr;
  Sprite* antisepticLine = nullptr;
  ProgressBar* cutBar = nullptr;
  Sprite* creamPicture = nullptr;

  Sprite* strip = nullptr;
  Sprite* knifeInUse = nullptr;
  Sprite* knifeTipCollider = nullptr;
  Sprite* bottle = nullptr;
  Sprite* syringe = nullptr;
  Sprite* syringeCollider = nullptr;  ///< the tip of its needle
};

}  // namespace dornquill
