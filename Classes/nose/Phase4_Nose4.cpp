#include "nose/Phase4_Nose4.h"

namespace dornquill {

Phase4_Nose4::Phase4_Nose4() : GameScene(SceneId::Phase4_Nose4) {}

}  // namespace dornquill
