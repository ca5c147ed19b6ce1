#include "lips/PS_File_2.h"

namespace dornquill {

PS_File_2::PS_File_2() : GameScene(SceneId::PS_File_2) {}

}  // namespace dornquill
