/*
 * Lays the common ground of the lips scenes: the back key, the board, three top buttons and the
 * pictures behind the play.
 */
#include "lips/LipsCloseUp.h"

namespace dornquill {

LipsCloseUp::LipsCloseUp(SceneId id, OverlayZ z, int boardZ)
    : SurgeryScene(id, kLipsView, z, Announcement::ScreenOnly) {
  takeAnyKeyAsBack();
  EnableKeyBack();
  addBoard(boardZ);

  addTopButton({kLevelButtonPicture, SceneId::Level_Screen, {60, kTopBarY}, 100, Press::Squeeze});
  // The only button kept, so that derived scenes can reach it.
  nextButton = addTopButton({kNextButtonPicture, SceneId::Phase4_Nose1, {700, kTopBarY}, 50, Press::Squeeze});
  addTopButton({kPrevButtonPicture, SceneId::Phase2_Face, {170, kTopBarY}, 50, Press::Squeeze});

  // These three share z 1, so the order of creation stacks them.
  createSprite(this, numbered("character %d.png", CharacterNo), kCentre, 1);
  createSprite(this, "lipsZoombg.png", {384, 537}, 1);
  createSprite(this, "phase2_panel.png", onHighPanel(388, 178), 1);
}

}  // namespace dornquill
