#include "nose/Phase4_Nose1.h"

namespace dornquill {

Phase4_Nose1::Phase4_Nose1() : GameScene(SceneId::Phase4_Nose1) {}

}  // namespace dornquill
