#include "menus/Level_Screen.h"

namespace dornquill {

Level_Screen::Level_Screen() : GameScene(SceneId::Level_Screen) {}

}  // namespace dornquill
