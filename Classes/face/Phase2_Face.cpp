#include "face/Phase2_Face.h"

namespace dornquill {

Phase2_Face::Phase2_Face() : GameScene(SceneId::Phase2_Face) {}

}  // namespace dornquill
