/*
 * Leaves the scene a second after its work is done, and clears plans and guard before the back key
 * is handled.
 */
#include "aftercare/AftercareScene.h"

namespace dornquill {

void AftercareScene::ViewComplete(SceneId next, Passage passage) {
  prepareFor(next, passage);
  run(after(1.0f, [this, next, passage] { leaveFor(next, passage); }));
}

void AftercareScene::onKeyReleased(int keyCode) {
  if (keyCode != kKeyBack) return;
  cancelPlans();
  dropGuard();
  ClinicScene::onKeyReleased(keyCode);
}

}  // namespace dornquill
