#include "story/ConversationView.h"

namespace dornquill {

ConversationView::ConversationView() : GameScene(SceneId::ConversationView) {}

}  // namespace dornquill
