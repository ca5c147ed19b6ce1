#include "eye/phase1Eye_view2.h"

namespace dornquill {

phase1Eye_view2::phase1Eye_view2() : GameScene(SceneId::phase1Eye_view2) {}

}  // namespace dornquill
