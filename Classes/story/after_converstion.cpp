#include "story/after_converstion.h"

namespace dornquill {

after_converstion::after_converstion() : GameScene(SceneId::after_converstion) {}

}  // namespace dornquill
