#include "liposuction/FatGirlSurgeryViewPart3.h"

namespace dornquill {

FatGirlSurgeryViewPart3::FatGirlSurgeryViewPart3() : GameScene(SceneId::FatGirlSurgeryViewPart3) {}

}  // namespace dornquill
