/*
 * The popup is built once, for the view that is running at construction, and is kept parked at
 * scale 0 while closed. Opening it starts a timed walk that looks at one step of the progress per
 * call, sets off the tick of each finished one and stops itself after the last. Closing stops the
 * walk and clears the ticks, so the next opening replays them from the first step. The level's end
 * takes the same path with viewCompleted set, which makes the end of the walk celebrate and
 * schedule the closing.
 */
#include "widgets/Injury_Board.h"

#include <array>
#include <span>

#include "common/Announce.h"
#include "common/Helpers.h"
#include "widgets/ParticleSetup.h"

namespace dornquill {
namespace {

constexpr Vec2 kSmallBoard{50, 834 + I5_Height};
constexpr Vec2 kCloseButton{640, 824};
constexpr float kWalkInterval = 0.2f;

// The tick boxes on the big boards, in the order of the steps.
constexpr auto kEyeAndLipTicks = std::to_array<Vec2>(
    {{343, 717}, {343, 567}, {343, 417}, {343, 270}, {553, 712}, {553, 597}, {553, 477}, {553, 370}, {553, 257}});
constexpr auto kFaceTicks = std::to_array<Vec2>({{503, 707}, {503, 597}, {503, 477}, {503, 360}, {503, 247}});
// clang-format off
constexpr auto kNoseTicks = std::to_array<Vec2>(
    {{353, 727}, {353, 641}, {353, 542}, {353, 445}, {353, 347}, {353, 255},
     {553, 722}, {553, 644}, {553, 564}, {553, 483}, {553, 404}, {553, 314}, {553, 228}});
// clang-format on
constexpr auto kOverviewTicks = std::to_array<Vec2>({{321, 628}, {531, 629}, {318, 315}, {532, 314}});
constexpr auto kAreaTicks =
    std::to_array<Vec2>({{341, 718}, {341, 504}, {341, 302}, {557, 718}, {557, 584}, {557, 439}, {557, 227}});
/// The first area's board has its last box higher up.
constexpr auto kFirstAreaTicks = [] {
  auto ticks = kAreaTicks;
  ticks.back() = {554, 277};
  return ticks;
}();

// The view's value is the index, so the rows must keep the order of the views. A row's length is
// also the number of steps that the walk visits.
constexpr std::array<std::span<const Vec2>, kBandageView + 1> kTicksByView{{
    {},                              // no view
    kEyeAndLipTicks,                 // eye
    kFaceTicks,                      // face
    kEyeAndLipTicks,                 // lips
    kNoseTicks,                      // nose
    kOverviewTicks,                  // level 5's overview
    kFirstAreaTicks,                 // upper left stomach
    kAreaTicks,                      // lower left stomach
    kAreaTicks,                      // upper right stomach
    kAreaTicks,                      // lower right stomach
    kAreaTicks,                      // right hand
    kAreaTicks,                      // left hand
    kAreaTicks,                      // right leg
    kAreaTicks,                      // left leg
    std::span(kAreaTicks).first(3),  // bandage removal
}};

// The popup makes this many ticks for any view. A table longer than the nose's 13 places would
// need a larger value here, or the walk would run past the end of the ticks.
constexpr std::size_t kMostTicks = kNoseTicks.size();

Menu* addMenu(Node* parent, Vec2 position, int z) {
  Menu* menu = parent->addChild(Menu::create(), z);
  menu->setPosition(position);
  return menu;
}

}  // namespace

Injury_Board::Injury_Board() : boardParticles(addChild(ParticleSetup::create(), 1000)) {
  reportScreen("Injury_Board");
  hidePromotion();
  buildSmallBoard();
  buildPopup();
  setTouchEnabled(true);
}

void Injury_Board::buildSmallBoard() {
  smallBoardMenu = addMenu(this, kSmallBoard, 0);
  smallBoardButton = smallBoardMenu->addItem("Injury_Small_Borad.png", [this] { Popup_Btn_Action(); });
  smallBoardButton->run(
      forever(sequence(delay(0.5f), scaleTo(0.3f, 1.15f), eased(Ease::ElasticOut, scaleTo(0.15f, 1)))));
}

void Injury_Board::buildPopup() {
  popupLayer = addChild(Layer::create(), 1);
  popupLayer->setAnchor({0, 0});
  popupLayer->setScale(0);
  popupLayer->setPosition(kParked);

  // The veil is a button without an action, so that no touch gets through to the scene.
  addMenu(popupLayer, kCentre, 0)->addItem("Complete_PopupBg.png", [] {});
  const View view = gameState.Runnnig_View;
  if (view != kNoView) createSprite(popupLayer, numbered("Injury_Big_Borad_%d.png", view), kCentre);
  closeMenu = addMenu(popupLayer, kCloseButton, 0);
  closeMenu->addItem("Injury_Borad_Close.png", [this] { Popup_Close_Action(); });

  const std::span<const Vec2> places = kTicksByView.at(view);
  for (std::size_t index = 0; index < kMostTicks; ++index) {
    // The face has 5 places, so its ticks 0 to 4 land on boxes and the other 8 stay parked.
    ticks.push_back(createSprite(popupLayer, "Injury_Borad_Tick.png", index < places.size() ? places[index] : kParked));
    ticks.back()->setScale(0);
  }
}

void Injury_Board::Board_Tool_Complete_Action() {
  // The jump has no offset, so the menu hops 10 points up and lands where it stood.
  smallBoardMenu->run(eased(Ease::BackInOut, jumpBy(1.0f, {0, 0}, 10, 1)));
  addBurst(this, Burst::Tool, kSmallBoard, 10000);
}

void Injury_Board::View_Completed() {
  if (popupOpen) return;
  viewCompleted = true;
  // With the close button out of reach, the player cannot tap the last walk away.
  closeMenu->setPosition(kParked);
  openPopup();
}

void Injury_Board::Popup_Btn_Action() {
  if (popupOpen) return;
  audio().playEffect("tap.mp3");
  openPopup();
}

void Injury_Board::Popup_Close_Action() {
  if (!popupOpen) return;
  smallBoardMenu->show();
  closePopup();
}

void Injury_Board::Redirect_to_Level_Screen() {
  // Popup_Close_Action may have closed the popup during the wait, and a second closing would play
  // the tap sound again.
  if (popupOpen) closePopup();
}

void Injury_Board::openPopup() {
  popupOpen = true;
  smallBoardMenu->hide();
  popupLayer->setPosition({0, 0});
  popupLayer->run(scaleTo(0.2f, 1));
  tickCursor = 1;
  schedule(kWalkInterval, &Injury_Board::InjuryBoard_Update);
}

void Injury_Board::closePopup() {
  popupOpen = false;
  audio().playEffect("tap.mp3");
  unschedule(&Injury_Board::InjuryBoard_Update);
  // The popup is gone at once. The shrinking that follows only brings the scale back to 0, from
  // which the next opening grows.
  popupLayer->setPosition(kParked);
  popupLayer->run(scaleTo(0.2f, 0));
  for (Sprite* tick : ticks) {
    // A tick may still be in its opening delay, and would otherwise grow and sound after the popup
    // has closed.
    tick->stopActions();
    tick->setScale(0);
  }
}

void Injury_Board::InjuryBoard_Update() {
  const View view = gameState.Runnnig_View;
  if (view == kNoView) return;

  // Steps count from 1 and ticks from 0. For the face, calls one to five look at steps 1 to 5, and
  // the sixth finds the cursor at 6, past the 5 places, and ends the walk.
  if (tickCursor > std::ssize(kTicksByView.at(view))) {
    unschedule(&Injury_Board::InjuryBoard_Update);
    if (viewCompleted) {
      boardParticles->ResetParticle(Burst::Phase, kCentre, 0.5f);
      scheduleOnce(1.0f, &Injury_Board::Redirect_to_Level_Screen);
    }
    return;
  }
  if (gameState.progress.of(view).at(tickCursor)) {
    // A tick sounds 0.4 seconds after it is set off, while the walk moves on every 0.2, so
    // neighbouring ticks overlap.
    ticks.at(tickCursor - 1)
        ->run(sequence(delay(0.3f), scaleTo(0.1f, 0.9f), call(TickSFX), scaleTo(0.1f, 1), pulse(0.1f, 0.9f)));
  }
  ++tickCursor;
}

void Injury_Board::TickSFX() {
  audio().playEffect("TIC SOUND.mp3");
}

}  // namespace dornquill
