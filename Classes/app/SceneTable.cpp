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
namespace {

std::unique_ptr<GameScene> createLayer(SceneId id) {
  switch (id) {
    case SceneId::SplashScreen: return std::make_unique<SplashScreen>();
    case SceneId::Main_Screen: return std::make_unique<Main_Screen>();
    case SceneId::Level_Screen: return std::make_unique<Level_Screen>();
    case SceneId::Sub_Level_Screen: return std::make_unique<Sub_Level_Screen>();
    case SceneId::phase1Eyeview1: return std::make_unique<phase1Eyeview1>();
    case SceneId::phase1Eye_view2: return std::make_unique<phase1Eye_view2>();
    case SceneId::Phase2_Face: return std::make_unique<Phase2_Face>();
    case SceneId::Phase3_Lips1: return std::make_unique<Phase3_Lips1>();
    case SceneId::Ps_lips_File: return std::make_unique<Ps_lips_File>();
    case SceneId::PS_File_2: return std::make_unique<PS_File_2>();
    case SceneId::Phase4_Nose1: return std::make_unique<Phase4_Nose1>();
    case SceneId::Phase4_Nose2: return std::make_unique<Phase4_Nose2>();
    case SceneId::Phase4_Nose3: return std::make_unique<Phase4_Nose3>();
    case SceneId::Phase4_Nose4: return std::make_unique<Phase4_Nose4>();
    case SceneId::Popup_Conversion: return std::make_unique<Popup_Conversion>();
    case SceneId::ConversationView: return std::make_unique<ConversationView>();
    case SceneId::after_converstion: return std::make_unique<after_converstion>();
    case SceneId::Doctor_Screen: return std::make_unique<Doctor_Screen>();
    case SceneId::FatGirlSurgeryView: return std::make_unique<FatGirlSurgeryView>();
    case SceneId::FatGirlSurgeryViewPart2: return std::make_unique<FatGirlSurgeryViewPart2>();
    case SceneId::FatGirlSurgeryViewPart3: return std::make_unique<FatGirlSurgeryViewPart3>();
    case SceneId::FatGirlSurgeryViewPart4: return std::make_unique<FatGirlSurgeryViewPart4>();
    case SceneId::FatGirlSurgeryViewPart5: return std::make_unique<FatGirlSurgeryViewPart5>();
    case SceneId::FatGirlSurgeryViewPart6: return std::make_unique<FatGirlSurgeryViewPart6>();
    case SceneId::FatGirlSurgeryViewPart7: return std::make_unique<FatGirlSurgeryViewPart7>();
    case SceneId::FaceSurgeryView: return std::make_unique<FaceSurgeryView>();
    case SceneId::BeforeAfterGirlView: return std::make_unique<BeforeAfterGirlView>();
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<Scene> createScene(SceneId id) {
  std::unique_ptr<Scene> scene = Scene::create();
  scene->addChild(createLayer(id));
  return scene;
}

}  // namespace dornquill
