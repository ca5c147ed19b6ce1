#include "liposuction/FatGirlSurgeryViewPart2.h"

namespace dornquill {

FatGirlSurgeryViewPart2::FatGirlSurgeryViewPart2() : GameScene(SceneId::FatGirlSurgeryViewPart2) {}

}  // namespace dornquill
