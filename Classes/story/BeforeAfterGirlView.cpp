#include "story/BeforeAfterGirlView.h"

namespace dornquill {

BeforeAfterGirlView::BeforeAfterGirlView() : GameScene(SceneId::BeforeAfterGirlView) {}

}  // namespace dornquill
