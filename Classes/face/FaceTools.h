#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "common/Layout.h"

/// The tools of level 2 and the places that they treat.
namespace dornquill {

enum class FaceStep { Anaesthetic, Laser, Cream, Remover, Buds, Botox };

struct FaceTool {
  std::string_view icon;
  Vec2 iconAt;
  Vec2 handAt;  ///< where the pointing hand bobs when the tool's turn comes
  std::string_view prompt;
  std::string_view picture;  ///< of the tool in the hand
  Vec2 anchor;
  int z = 20;
  Vec2 dragOffset{};       ///< from the finger to the anchor
  Vec2 tipOffset{};        ///< from the finger to the working point
  int checklistEntry = 0;  ///< the anaesthetic has none
};

/// By FaceStep. The last two wait outside the window until the first four are done.
inline constexpr auto kFaceTools = std::to_array<FaceTool>({
    {.icon = "syringe.png",
     .iconAt = onPanel(131, 200),
     .handAt = onPanel(128, 300),
     .prompt = "GIVE THE INJECTION .mp3",
     .picture = "syringe_4.png",
     .anchor = {0.6f, 0.25f},
     .z = 50,
     .dragOffset = {0, 50}},
    {.icon = "p2_laser_icon.png",
     .iconAt = onPanel(307, 201),
     .handAt = onPanel(326, 295),
     .prompt = "USE THE LASER.mp3",
     .picture = "p2_laser.png",
     .anchor = {0.5f, 0.8f},
     .dragOffset = {130, 0},
     .tipOffset = {-170, 90},
     .checklistEntry = 2},
    {.icon = "p2_ointmentpanel.png",
     .iconAt = onPanel(489, 197),
     .handAt = onPanel(492, 290),
     .prompt = "APPLY THE CREAM .mp3",
     .picture = "tube_use.png",
     .anchor = {0.75f, 0.25f},
     .dragOffset = {0, 100},
     .tipOffset = {-95, 175},
     .checklistEntry = 3},
    {.icon = "p2_pimpals_remover_icon.png",
     .iconAt = onPanel(637, 200),
     .handAt = onPanel(661, 290),
     .prompt = "REMOVE THE PIMPLES .mp3",
     .picture = "p2_pimpals_remover.png",
     .anchor = {0.75f, 0.1f},
     .tipOffset = {-140, 160},
     .checklistEntry = 4},
    {.icon = "p2_buds_icon.png",
     .iconAt = onPanel(900, 272),
     .handAt = onPanel(270, 375),
     .prompt = "CLEAN IT WITH THE EAR BUDS .mp3",
     .picture = "p2_bud.png",
     .anchor = {0.75f, 0.25f},
     .tipOffset = {-15, 90},
     .checklistEntry = 5},
    {.icon = "syringe.png",
     .iconAt = onPanel(900, 234),
     .handAt = onPanel(580, 310),
     .prompt = "BE CAREFUL .mp3",
     .picture = "syringe_4.png",
     .anchor = {0.6f, 0.25f},
     .tipOffset = {-75, -10},
     .checklistEntry = 1},
});

constexpr const FaceTool& recordOf(FaceStep step) {
  return kFaceTools.at(static_cast<std::size_t>(step));
}

struct Spot {
  Vec2 at;
  Vec2 markerAt = at;
};

inline constexpr auto kLaserSpots = std::to_array<Spot>({{{347, 455}, {348, 453}}, {{462, 739}, {464, 740}}});
inline constexpr auto kCreamSpots = std::to_array<Spot>({{{460, 486}, {462, 485}}, {{392, 722}, {395, 719}}});
/// Each leaves a smudge for the ear buds.
inline constexpr auto kPimples = std::to_array<Spot>({{{484, 552}}, {{312, 543}}, {{352, 728}}});

/// A point with wrinkles is as large as their picture; one without has a zone.
struct BotoxPoint {
  std::string_view wrinkles{};
  Vec2 wrinklesAt{};
  int wrinklesZ = 10;
  Rect zone{};
  Vec2 markerAt;
  Vec2 syringeAt;
  Vec2 tapAt;
  Vec2 rewardAt;
  bool hurts = false;
};

/// Where the tip touches several, the syringe goes to the first.
inline constexpr auto kBotoxPoints = std::to_array<BotoxPoint>({
    {.wrinkles = "p2_ch%d_face_up.png",
     .wrinklesAt = {397, 711},
     .wrinklesZ = 9,
     .markerAt = {396, 718},
     .syringeAt = {491, 735},
     .tapAt = {528, 803},
     .rewardAt = {387, 725}},
    {.zone = {427, 590, 50, 50},
     .markerAt = {427, 580},
     .syringeAt = {515, 595},
     .tapAt = {551, 660},
     .rewardAt = {427, 590}},
    {.zone = {337, 587, 50, 50},
     .markerAt = {337, 577},
     .syringeAt = {437, 578},
     .tapAt = {471, 644},
     .rewardAt = {346, 591},
     .hurts = true},
    {.wrinkles = "p2_ch%d_left.png",
     .wrinklesAt = {350, 534},
     .markerAt = {319, 515},
     .syringeAt = {423, 540},
     .tapAt = {459, 610},
     .rewardAt = {314, 509}},
    {.wrinkles = "p2_ch%d_right.png",
     .wrinklesAt = {449, 531},
     .markerAt = {451, 515},
     .syringeAt = {541, 538},
     .tapAt = {579, 607},
     .rewardAt = {449, 531}},
});

}  // namespace dornquill
