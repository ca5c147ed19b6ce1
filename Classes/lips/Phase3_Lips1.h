#pragma once

#include "surgery/PreparationScene.h"

namespace dornquill {

/// Level 3 begins: the patient's lips are made ready for the operation.
class Phase3_Lips1 final : public PreparationScene {
 public:
  Phase3_Lips1();
  static std::unique_ptr<Phase3_Lips1> create() { return std::make_unique<Phase3_Lips1>(); }
  static std::unique_ptr<Scene> scene() { return sceneHolding(create()); }

 private:
  /// Builds the panel, the tools and their targets.
  void setSprite();
  void pickTool() override;

  void dragTissue() override;

  void dragSyringe(Vec2 point) override;
  void tapSyringe() override;
  void syringe() override;
  void syringe_use_over() override;

  void dragMarker(Vec2 point) override;
  /// The marker stands on the line, and the sliding hand shows how to go on from there.
  void awaitStroke();
  void beginStroke(Vec2 point) override;
  void drawStroke(Vec2 point) override;
  void endStroke() override { awaitStroke(); }

  void dragCloth() override;

  Rect lampGrip() const override { return lampZone->box(); }
  void grabLamp() override;
  void dragLamp(Vec2 point) override;
  void releaseLamp() override;
  void noteTouchEnd(Vec2 point) override { logTouchEnd(point); }

  Sprite* lipsTarget = nullptr;
  Sprite* needleTip = nullptr;
  Sprite* lampZone = nullptr;  ///< takes the grab, and then goes ahead of the lamp to meet the lips
  ProgressBar* markerBar = nullptr;
  float markerFromFinger = 0;  ///< along x, during a stroke
  bool syringeTapped = false;
  bool lampClicked = false;
};

}  // namespace dornquill
