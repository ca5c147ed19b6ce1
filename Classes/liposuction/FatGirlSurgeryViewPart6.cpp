/*
 * Repeats Part5's site and close-up picture in a mirrored plan for the left leg, and leads on to
 * Part7 when done.
 */
#include "liposuction/FatGirlSurgeryViewPart6.h"

namespace dornquill {

FatGirlSurgeryViewPart6::FatGirlSurgeryViewPart6()
    : LiposuctionScene({
          .id = SceneId::FatGirlSurgeryViewPart6,
          .closeUp = "ph5_Leg_Lchar.png",
          .areas = {{.site = &kLeg, .view = kLeftLegView}},
          .next = SceneId::FatGirlSurgeryViewPart7,
          .facing = Facing::Mirrored,
      }) {
  left_side_char_entry();
}

}  // namespace dornquill
