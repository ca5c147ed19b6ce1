#include "engine_additions/TransitionRoundFade.h"

#include "engine/Services.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/TextureCache.h"
#include "engine/nodes/Sprite.h"
#include "engine/stage/Director.h"

namespace engine {
namespace {

// The mask is a black field with a small hole. Closed, the field covers the window; open, the hole holds it.
constexpr float kClosedScale = 1;
constexpr float kOpenScale = 17;
constexpr std::string_view kMask = "RoundFadeMask.png";

}  // namespace

void TransitionRoundFade::prepare() {
  textures().keep(kMask);
}

TransitionRoundFade::TransitionRoundFade(float duration, std::unique_ptr<Scene> incoming)
    : Transition(duration, std::move(incoming)) {
  prepare();
  Sprite* mask = addChild(Sprite::create(kMask));
  mask->setPosition(director().windowSize().centre());
  mask->setScale(kOpenScale);
  mask->run(sequence(scaleTo(seconds() / 2, kClosedScale), call([this] { swapScenes(); }),
                     scaleTo(seconds() / 2, kOpenScale), call([this] { finish(); })));
}

}  // namespace engine
