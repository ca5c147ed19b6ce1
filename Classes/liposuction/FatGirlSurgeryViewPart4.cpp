#include "liposuction/FatGirlSurgeryViewPart4.h"

namespace dornquill {

FatGirlSurgeryViewPart4::FatGirlSurgeryViewPart4() : GameScene(SceneId::FatGirlSurgeryViewPart4) {}

}  // namespace dornquill
