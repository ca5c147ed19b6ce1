#pragma once

#include <array>

namespace dornquill {

/// The tall layout: scenes are squeezed to 0.8 of their height, and what belongs at an edge moves outward by a
/// multiple of these offsets. Every screen that the game runs on gets it.
inline constexpr bool isIphone5 = true;
inline constexpr float I5_Height = 44;
inline constexpr float I5_Width = 44;

/// The number of the patient's picture set.
inline constexpr int CharacterNo = 1;

/// What the player is working on. The checklist, the level cards and the story pictures go by these numbers.
enum View : int {
  kNoView,
  kEyeView,
  kFaceView,
  kLipsView,
  kNoseView,
  kStoryView,  ///< level 5 as a whole, its overview and its aftercare
  kUpperLeftStomachView,
  kLowerLeftStomachView,
  kUpperRightStomachView,
  kLowerRightStomachView,
  kRightHandView,
  kLeftHandView,
  kRightLegView,
  kLeftLegView,
  kBandageView,
};

/// Entry k tells whether step k of a view is finished. Steps count from 1.
using FinishedTools = std::array<bool, 15>;

/// Every view's finished steps. The level selection clears them.
struct Progress {
  FinishedTools Eye_Finish_Tool{};
  FinishedTools Face_Finish_Tool{};
  FinishedTools Lip_Finish_Tool{};
  FinishedTools Nose_Finish_Tool{};
  FinishedTools eyebrow_Finish_Tool{};
  FinishedTools but_Finish_Tool{};
  FinishedTools stomach_Finish_Tool{};
  FinishedTools stomach_r_Finish_Tool{};
  FinishedTools stomach_rl_Finish_Tool{};
  FinishedTools hand_r_Finish_Tool{};
  FinishedTools hand_l_Finish_Tool{};
  FinishedTools leg_r_Finish_Tool{};
  FinishedTools leg_l_Finish_Tool{};
  FinishedTools bandage_Finish_Tool{};

  /// The array of any view but kNoView.
  FinishedTools& of(View view);
};

/// All that scenes share. None of it outlives the process.
struct GameState {
  View Runnnig_View = kNoView;
  bool music = true;
  bool effects = true;
  Progress progress;
};

inline GameState gameState;

}  // namespace dornquill
