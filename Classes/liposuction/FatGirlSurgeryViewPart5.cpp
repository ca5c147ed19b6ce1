#include "liposuction/FatGirlSurgeryViewPart5.h"

namespace dornquill {

FatGirlSurgeryViewPart5::FatGirlSurgeryViewPart5() : GameScene(SceneId::FatGirlSurgeryViewPart5) {}

}  // namespace dornquill
