#include "liposuction/FatGirlSurgeryViewPart6.h"

namespace dornquill {

FatGirlSurgeryViewPart6::FatGirlSurgeryViewPart6() : GameScene(SceneId::FatGirlSurgeryViewPart6) {}

}  // namespace dornquill
