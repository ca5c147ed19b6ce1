#pragma once

#include "surgery/PreparationScene.h"

namespace dornquill {

/// Level 1 begins: the patient's eyelid is made ready for the operation.
class phase1Eyeview1 final : public PreparationScene {
 public:
  phase1Eyeview1();
  static std::unique_ptr<phase1Eyeview1> create() { return std::make_unique<phase1Eyeview1>(); }
  static std::unique_ptr<Scene> scene() { return sceneHolding(create()); }

 private:
  void pickTool() override;
  bool staysInHand(Vec2 point) const override;
  void letGo() override;
  /// She stays asleep from the marker's step on.
  void keepAsleep() { patient->Sleeping_Expression(); }
  void putHintsUnderTool() { hints->setZ(tool()->z() - 1); }

  void dragTissue() override;
  void Tissue_use_over() override;

  void dragSyringe(Vec2 point) override;
  void tapSyringe() override;
  void syringe() override;

  void dragMarker(Vec2 point) override;
  bool isAtLineStart(Vec2 point) const;
  void beginStroke(Vec2 point) override;
  void drawStroke(Vec2 point) override;
  void endStroke() override;

  void dragCloth() override;

  Rect lampGrip() const override { return lampGrab->box(); }
  void grabLamp() override;
  void dragLamp(Vec2 point) override;
  void releaseLamp() override;

  Sprite* eyeTarget = nullptr;
  Sprite* needleTip = nullptr;
  Sprite* lineStart = nullptr;
  Sprite* lampGrab = nullptr;
  ProgressBar* markBar = nullptr;
  Vec2 markPoint;  ///< the finger at the last move that drew
};

}  // namespace dornquill
