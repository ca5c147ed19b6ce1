#include "menus/Sub_Level_Screen.h"

namespace dornquill {

Sub_Level_Screen::Sub_Level_Screen() : GameScene(SceneId::Sub_Level_Screen) {}

}  // namespace dornquill
