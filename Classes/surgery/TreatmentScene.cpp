#include "surgery/TreatmentScene.h"

namespace dornquill {

TreatmentScene::TreatmentScene(SceneId id, View view, OverlayZ z, Announcement announcement)
    : TopBarScene(id, announcement),
      hints(addChild(HintAnimation::create(), z.hints)),
      particles(addChild(ParticleSetup::create(), z.particles)) {
  gameState.Runnnig_View = view;
}

Injury_Board* TreatmentScene::addBoard(int z) {
  if (board) board->removeFromParent();
  board = addChild(Injury_Board::create(), z);
  return board;
}

void TreatmentScene::tickOff(int step) const {
  // A scene's timers run on while it fades out, when the view and the progress belong to the next scene already.
  if (!isLeaving()) gameState.progress.of(gameState.Runnnig_View).at(step) = true;
}

void TreatmentScene::onKeyReleased(int keyCode) {
  if (keyCode != kKeyBack) return;
  if (board && board->isPopupOpen()) {
    board->Popup_Close_Action();
    dropGuard();
    holdGuard(0.5f);
  } else if (!isGuarded()) {
    // Nothing that the scene still had planned, a line least of all, may follow it into the next one.
    cancelPlans();
    audio().stopAllEffects();
    leaveFor(SceneId::Level_Screen, roundFade(1.0f));
  }
}

}  // namespace dornquill
