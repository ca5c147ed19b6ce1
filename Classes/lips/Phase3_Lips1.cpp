#include "lips/Phase3_Lips1.h"

namespace dornquill {

Phase3_Lips1::Phase3_Lips1() : GameScene(SceneId::Phase3_Lips1) {}

}  // namespace dornquill
