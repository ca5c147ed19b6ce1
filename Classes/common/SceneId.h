/*
 * Gives each scene an id that counts from 0 and so doubles as an index into the table of names.
 */
#pragma once

#include <optional>
#include <string_view>

namespace dornquill {

/// Every scene, by its class name, in playing order.
enum class SceneId {
  SplashScreen,
  Main_Screen,
  Level_Screen,
  Sub_Level_Screen,
  phase1Eyeview1,
  phase1Eye_view2,
  Phase2_Face,
  Phase3_Lips1,
  Ps_lips_File,
  PS_File_2,
  Phase4_Nose1,
  Phase4_Nose2,
  Phase4_Nose3,
  Phase4_Nose4,
  Popup_Conversion,
  ConversationView,
  after_converstion,
  Doctor_Screen,
  FatGirlSurgeryView,
  FatGirlSurgeryViewPart2,
  FatGirlSurgeryViewPart3,
  FatGirlSurgeryViewPart4,
  FatGirlSurgeryViewPart5,
  FatGirlSurgeryViewPart6,
  FatGirlSurgeryViewPart7,
  FaceSurgeryView,
  BeforeAfterGirlView,
};

// This follows from the last id, 26 + 1 = 27, so a scene added at the end must be named here
// instead.
inline constexpr int kSceneCount = static_cast<int>(SceneId::BeforeAfterGirlView) + 1;

std::string_view nameOf(SceneId id);
// The whole name must match, case included; an unknown one gives an empty optional.
std::optional<SceneId> sceneNamed(std::string_view className);

}  // namespace dornquill
