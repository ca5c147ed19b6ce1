/*
 * Converts between scene ids and class names through one table. nameOf() uses the id as an index,
 * and sceneNamed() searches for the name and turns its position back into an id.
 */
#include "common/SceneId.h"

#include <algorithm>
#include <array>

namespace dornquill {
namespace {

// The order must match SceneId entry by entry. The size check below catches a missing or extra
// name, but not two that are swapped.
constexpr auto kNames = std::to_array<std::string_view>({
    "SplashScreen",
    "Main_Screen",
    "Level_Screen",
    "Sub_Level_Screen",
    "phase1Eyeview1",
    "phase1Eye_view2",
    "Phase2_Face",
    "Phase3_Lips1",
    "Ps_lips_File",
    "PS_File_2",
    "Phase4_Nose1",
    "Phase4_Nose2",
    "Phase4_Nose3",
    "Phase4_Nose4",
    "Popup_Conversion",
    "ConversationView",
    "after_converstion",
    "Doctor_Screen",
    "FatGirlSurgeryView",
    "FatGirlSurgeryViewPart2",
    "FatGirlSurgeryViewPart3",
    "FatGirlSurgeryViewPart4",
    "FatGirlSurgeryViewPart5",
    "FatGirlSurgeryViewPart6",
    "FatGirlSurgeryViewPart7",
    "FaceSurgeryView",
    "BeforeAfterGirlView",
});
static_assert(kNames.size() == kSceneCount);

}  // namespace

std::string_view nameOf(SceneId id) {
  return kNames.at(static_cast<std::size_t>(id));
}

std::optional<SceneId> sceneNamed(std::string_view className) {
  const auto* found = std::ranges::find(kNames, className);
  if (found == kNames.end()) return std::nullopt;
  return static_cast<SceneId>(found - kNames.begin());
}

}  // namespace dornquill
