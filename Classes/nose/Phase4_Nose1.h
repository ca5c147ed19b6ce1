/*
 * Declares the scene that fills in PreparationScene's steps for the nose, with one group of
 * overrides for each tool and the little state they share.
 */
#pragma once

#include "surgery/PreparationScene.h"

namespace dornquill {

/// Level 4 begins: the patient's nose is made ready for the operation.
class Phase4_Nose1 final : public PreparationScene {
 public:
  Phase4_Nose1();
  static std::unique_ptr<Phase4_Nose1> create() { return std::make_unique<Phase4_Nose1>(); }
  static std::unique_ptr<Scene> scene() { return sceneHolding(create()); }

 private:
  void addTools();
  void pickTool() override;
  bool staysInHand(Vec2 point) const override;

  void dragTissue() override;
  void Tissue_use_over() override;

  void dragSyringe(Vec2 point) override;
  void tapSyringe() override;
  void syringe() override;
  void syringe_use_over() override;

  void dragMarker(Vec2 point) override;
  void beginStroke(Vec2 point) override;
  void drawStroke(Vec2 point) override;

  void dragCloth() override;

  Rect lampGrip() const override;
  void grabLamp() override;
  void dragLamp(Vec2 point) override;

  // Invisible. It lies on the nose for tissue and cloth, and grabLamp() moves it to the lamp's
  // goal.
  Sprite* noseTarget = nullptr;
  // Shows the line drawn so far, and is also what the pencil has to touch for a stroke.
  ProgressBar* pencilBar = nullptr;
  std::size_t pathIndex = 0;  ///< the strokes made so far
};

}  // namespace dornquill
