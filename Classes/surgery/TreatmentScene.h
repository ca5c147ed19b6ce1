#pragma once

#include "common/TopBarScene.h"
#include "widgets/HintAnimation.h"
#include "widgets/Injury_Board.h"
#include "widgets/ParticleSetup.h"

namespace dornquill {

/// A scene in which the player treats a patient: it has hints, rewards, a checklist, and a back key that leads to the
/// level selection.
class TreatmentScene : public TopBarScene {
 protected:
  struct OverlayZ {
    int hints = 100;
    int particles = 1000;
  };

  /// Makes `view` the running view.
  TreatmentScene(SceneId id, View view, OverlayZ z, Announcement announcement = Announcement::ScreenAndPromotion);

  /// Puts up the checklist of the running view, in place of any earlier one.
  Injury_Board* addBoard(int z);
  /// Notes a step of the running view as finished, for the checklist to tick.
  void tickOff(int step) const;
  /// A burst of stars with its sound.
  void reward(Vec2 position, float wait = 0) { particles->ResetParticle(Burst::Tool, position, wait); }

  /// The back key closes the checklist if that is open, and otherwise leaves unless the guard is up.
  void onKeyReleased(int keyCode) override;

  HintAnimation* hints = nullptr;
  ParticleSetup* particles = nullptr;
  Injury_Board* board = nullptr;  ///< null until addBoard()
};

}  // namespace dornquill
