#include "lips/Ps_lips_File.h"

namespace dornquill {

Ps_lips_File::Ps_lips_File() : GameScene(SceneId::Ps_lips_File) {}

}  // namespace dornquill
