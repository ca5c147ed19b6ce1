#include "liposuction/FatGirlSurgeryView.h"

namespace dornquill {

FatGirlSurgeryView::FatGirlSurgeryView() : GameScene(SceneId::FatGirlSurgeryView) {}

}  // namespace dornquill
