#include "story/Popup_Conversion.h"

namespace dornquill {

Popup_Conversion::Popup_Conversion() : GameScene(SceneId::Popup_Conversion) {}

}  // namespace dornquill
