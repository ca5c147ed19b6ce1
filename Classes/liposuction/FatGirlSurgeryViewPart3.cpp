/*
 * Hands the base class a plan with a single area, the right hand, and starts it; Part4 comes next.
 */
#include "liposuction/FatGirlSurgeryViewPart3.h"

namespace dornquill {

FatGirlSurgeryViewPart3::FatGirlSurgeryViewPart3()
    : LiposuctionScene({
          .id = SceneId::FatGirlSurgeryViewPart3,
          .closeUp = "ph5_hand_Lchar.png",
          .areas = {{.site = &kHand, .view = kRightHandView}},
          .next = SceneId::FatGirlSurgeryViewPart4,
      }) {
  left_side_char_entry();
}

}  // namespace dornquill
