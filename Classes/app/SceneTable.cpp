/*
 * Turns a SceneId into the scene it stands for, by handing the call to the matching class.
 * GameApplication::launch() installs this function as the factory of GameScene and also calls it
 * directly for the splash screen. Scenes can thus name their successor by id, as
 * FatGirlSurgeryViewPart7 does with SceneId::FaceSurgeryView, without including its header.
 */
#include "app/SceneTable.h"

#include "aftercare/FaceSurgeryView.h"
#include "aftercare/FatGirlSurgeryViewPart7.h"
#include "eye/phase1Eye_view2.h"
#include "eye/phase1Eyeview1.h"
#include "face/Phase2_Face.h"
#include "liposuction/FatGirlSurgeryView.h"
#include "liposuction/FatGirlSurgeryViewPart2.h"
#include "liposuction/FatGirlSurgeryViewPart3.h"
#include "liposuction/FatGirlSurgeryViewPart4.h"
#include "liposuction/FatGirlSurgeryViewPart5.h"
#include "liposuction/FatGirlSurgeryViewPart6.h"
#include "lips/PS_File_2.h"
#include "lips/Phase3_Lips1.h"
#include "lips/Ps_lips_File.h"
#include "menus/Level_Screen.h"
#include "menus/Main_Screen.h"
#include "menus/SplashScreen.h"
#include "menus/Sub_Level_Screen.h"
#include "nose/Phase4_Nose1.h"
#include "nose/Phase4_Nose2.h"
#include "nose/Phase4_Nose3.h"
#include "nose/Phase4_Nose4.h"
#include "story/BeforeAfterGirlView.h"
#include "story/ConversationView.h"
#include "story/Doctor_Screen.h"
#include "story/Popup_Conversion.h"
#include "story/after_converstion.h"

namespace dornquill {

// The caller owns the result. The classes spell their static maker either scene() or
// createScene(), and this switch hides the difference. It has no default case, so a compiler that
// checks switches over enums can warn when a new SceneId is not handled here.
std::unique_ptr<Scene> createScene(SceneId id) {
  switch (id) {
    case SceneId::SplashScreen: return SplashScreen::createScene();
    case SceneId::Main_Screen: return Main_Screen::scene();
    case SceneId::Level_Screen: return Level_Screen::createScene();
    case SceneId::Sub_Level_Screen: return Sub_Level_Screen::createScene();
    case SceneId::phase1Eyeview1: return phase1Eyeview1::scene();
    case SceneId::phase1Eye_view2: return phase1Eye_view2::scene();
    case SceneId::Phase2_Face: return Phase2_Face::scene();
    case SceneId::Phase3_Lips1: return Phase3_Lips1::scene();
    case SceneId::Ps_lips_File: return Ps_lips_File::scene();
    case SceneId::PS_File_2: return PS_File_2::scene();
    case SceneId::Phase4_Nose1: return Phase4_Nose1::scene();
    case SceneId::Phase4_Nose2: return Phase4_Nose2::scene();
    case SceneId::Phase4_Nose3: return Phase4_Nose3::scene();
    case SceneId::Phase4_Nose4: return Phase4_Nose4::scene();
    case SceneId::Popup_Conversion: return Popup_Conversion::createScene();
    case SceneId::ConversationView: return ConversationView::createScene();
    case SceneId::after_converstion: return after_converstion::createScene();
    case SceneId::Doctor_Screen: return Doctor_Screen::createScene();
    case SceneId::FatGirlSurgeryView: return FatGirlSurgeryView::createScene();
    case SceneId::FatGirlSurgeryViewPart2: return FatGirlSurgeryViewPart2::createScene();
    case SceneId::FatGirlSurgeryViewPart3: return FatGirlSurgeryViewPart3::createScene();
    case SceneId::FatGirlSurgeryViewPart4: return FatGirlSurgeryViewPart4::createScene();
    case SceneId::FatGirlSurgeryViewPart5: return FatGirlSurgeryViewPart5::createScene();
    case SceneId::FatGirlSurgeryViewPart6: return FatGirlSurgeryViewPart6::createScene();
    case SceneId::FatGirlSurgeryViewPart7: return FatGirlSurgeryViewPart7::createScene();
    case SceneId::FaceSurgeryView: return FaceSurgeryView::createScene();
    case SceneId::BeforeAfterGirlView: return BeforeAfterGirlView::createScene();
  }
  // Reached only by a value that matches no case, such as a number cast to SceneId. The caller
  // then gets an empty pointer and no exception, so an id needs its case here before any scene
  // leads to it.
  return nullptr;
}

}  // namespace dornquill
