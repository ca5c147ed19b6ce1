#include "aftercare/FatGirlSurgeryViewPart7.h"

namespace dornquill {

FatGirlSurgeryViewPart7::FatGirlSurgeryViewPart7() : GameScene(SceneId::FatGirlSurgeryViewPart7) {}

}  // namespace dornquill
