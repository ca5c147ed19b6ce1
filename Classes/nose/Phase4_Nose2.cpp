#include "nose/Phase4_Nose2.h"

namespace dornquill {

Phase4_Nose2::Phase4_Nose2() : GameScene(SceneId::Phase4_Nose2) {}

}  // namespace dornquill
