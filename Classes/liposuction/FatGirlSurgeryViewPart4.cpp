/*
 * Repeats Part3's site and close-up picture in a mirrored plan for the left hand, with a stretched
 * background, and leads on to Part5.
 */
#include "liposuction/FatGirlSurgeryViewPart4.h"

namespace dornquill {

FatGirlSurgeryViewPart4::FatGirlSurgeryViewPart4()
    : LiposuctionScene({
          .id = SceneId::FatGirlSurgeryViewPart4,
          .closeUp = "ph5_hand_Lchar.png",
          .areas = {{.site = &kHand, .view = kLeftHandView}},
          .next = SceneId::FatGirlSurgeryViewPart5,
          .facing = Facing::Mirrored,
          .backgroundStretch = kBackgroundStretch,
      }) {
  left_side_char_entry();
}

}  // namespace dornquill
