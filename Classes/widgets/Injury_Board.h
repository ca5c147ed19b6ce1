#pragma once

#include <vector>

#include "common/EngineKit.h"
#include "engine/nodes/Menu.h"

namespace dornquill {

class ParticleSetup;

/// The checklist of the running view: a small board that opens a big one, on which the finished steps are ticked off
/// one after another. Set Runnnig_View before creating it.
class Injury_Board final : public Layer {
 public:
  Injury_Board();
  static std::unique_ptr<Injury_Board> create() { return std::make_unique<Injury_Board>(); }

  /// The small board jumps in a burst of stars. The scene notes the finished step itself.
  void Board_Tool_Complete_Action();
  /// The level's end: the popup opens for the last time, ticks off the steps, celebrates and closes itself.
  void View_Completed();
  void Popup_Close_Action();
  bool isPopupOpen() const { return popupOpen; }

  /// Moves the small board by `offset` from its usual place.
  void moveSmallBoard(Vec2 offset) { smallBoardButton->setPosition(offset); }

 private:
  /// The board only logs where touches end, for those who place things in a scene. Its buttons are menus.
  bool onTouchesBegan(Vec2 /*point*/) override { return true; }
  void onTouchesEnded(Vec2 point) override { logInfo("POSX*%0.0f,POSY*%0.0f", point.x, point.y); }

  void buildSmallBoard();
  void buildPopup();
  void Popup_Btn_Action();
  void openPopup();
  void closePopup();
  /// One step of the walk over the ticks.
  void InjuryBoard_Update();
  /// The popup's own closing after the level's end, which leaves the small board hidden.
  void Redirect_to_Level_Screen();
  static void TickSFX();

  Menu* smallBoardMenu = nullptr;
  Sprite* smallBoardButton = nullptr;
  Layer* popupLayer = nullptr;
  Menu* closeMenu = nullptr;
  std::vector<Sprite*> ticks;
  ParticleSetup* boardParticles = nullptr;
  int tickCursor = 1;  ///< the step that the walk looks at next
  bool popupOpen = false;
  bool viewCompleted = false;
};

}  // namespace dornquill
