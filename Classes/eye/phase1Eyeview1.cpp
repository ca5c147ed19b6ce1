#include "eye/phase1Eyeview1.h"

namespace dornquill {

phase1Eyeview1::phase1Eyeview1() : GameScene(SceneId::phase1Eyeview1) {}

}  // namespace dornquill
