/*
 * Hands the base class a plan with a single area, the right leg, and starts it; Part6 comes next.
 */
#include "liposuction/FatGirlSurgeryViewPart5.h"

namespace dornquill {

FatGirlSurgeryViewPart5::FatGirlSurgeryViewPart5()
    : LiposuctionScene({
          .id = SceneId::FatGirlSurgeryViewPart5,
          .closeUp = "ph5_Leg_Lchar.png",
          .areas = {{.site = &kLeg, .view = kRightLegView}},
          .next = SceneId::FatGirlSurgeryViewPart6,
      }) {
  left_side_char_entry();
}

}  // namespace dornquill
