#include "story/Doctor_Screen.h"

namespace dornquill {

Doctor_Screen::Doctor_Screen() : GameScene(SceneId::Doctor_Screen) {}

}  // namespace dornquill
