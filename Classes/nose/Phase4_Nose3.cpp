#include "nose/Phase4_Nose3.h"

namespace dornquill {

Phase4_Nose3::Phase4_Nose3() : GameScene(SceneId::Phase4_Nose3) {}

}  // namespace dornquill
