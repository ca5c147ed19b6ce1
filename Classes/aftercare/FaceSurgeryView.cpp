#include "aftercare/FaceSurgeryView.h"

namespace dornquill {

FaceSurgeryView::FaceSurgeryView() : GameScene(SceneId::FaceSurgeryView) {}

}  // namespace dornquill
