#include "menus/Main_Screen.h"

namespace dornquill {

Main_Screen::Main_Screen() : GameScene(SceneId::Main_Screen) {}

}  // namespace dornquill
