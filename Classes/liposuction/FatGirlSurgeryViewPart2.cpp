/*
 * Runs the operation on the upper and then the lower area of the stomach's right side, by handing
 * the base class a mirrored plan and starting its first area.
 */
#include "liposuction/FatGirlSurgeryViewPart2.h"

namespace dornquill {

FatGirlSurgeryViewPart2::FatGirlSurgeryViewPart2()
    : LiposuctionScene({
          .id = SceneId::FatGirlSurgeryViewPart2,
          .closeUp = "ph5_left_side_char.png",
          .areas =
              {
                  {.site = &kUpperStomach, .view = kUpperRightStomachView},
                  {.site = &kLowerStomach, .view = kLowerRightStomachView, .boardZ = kBoardOverAllZ},
              },
          .next = SceneId::FatGirlSurgeryViewPart3,
          .facing = Facing::Mirrored,
      }) {
  left_side_char_entry();
}

}  // namespace dornquill
