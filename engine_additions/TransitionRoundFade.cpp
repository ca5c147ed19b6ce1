#include "engine_additions/TransitionRoundFade.h"

#include "engine/Services.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "engine/stage/Director.h"

namespace engine {
namespace {

// The mask is a black field with a small hole. Closed, the field covers the window; open, the hole holds it.
constexpr float kClosedScale = 1;
constexpr float kOpenScale = 17;

}  // namespace

TransitionRoundFade::TransitionRoundFade(float duration, std::unique_ptr<Scene> incoming)
    : Transition(duration, std::move(incoming)) {
  Sprite* mask = addChild(Sprite::create("RoundFadeMask.png"));
  mask->setPosition(director().windowSize().centre());
  mask->setScale(kOpenScale);
  mask->run(sequence(scaleTo(seconds() / 2, kClosedScale), call([this] { swapScenes(); }),
                     scaleTo(seconds() / 2, kOpenScale), call([this] { finish(); })));
}

}  // namespace engine
